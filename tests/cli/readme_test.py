"""Every command of the README's examples block, run as written on a fresh
configuration: a new settings and data folder, the repository's samples and
the built tarvo-cli where the README names them, and QUEUE the print queue
of a private cupsd (that one command is skipped, with the reason, where
cupsd cannot run)."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from private_cups import QUEUE, start_for_tests

CLI = os.environ.get("TARVO_CLI", "tarvo-cli")
SAMPLES = os.environ.get("TARVO_SAMPLES", "samples")
README = os.path.join(os.path.dirname(os.path.abspath(SAMPLES)), "README.md")


def example_commands():
    """The commands of the README's block of tarvo-cli examples, without
    their comments."""
    with open(README, encoding="utf-8") as f:
        text = f.read()
    blocks = re.findall(r"```sh\n(.*?)```", text, re.S)
    block = next(b for b in blocks if "tarvo-cli" in b)
    commands = []
    for line in block.splitlines():
        command = re.sub(r"\s+#.*$", "", line).strip()
        if command:
            commands.append(command)
    return commands


class ReadmeExamplesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tarvo-readme-")
        os.chmod(cls.tmp, 0o755)  # the queue's filters run as lp
        cls.cups, cls.unavailable = start_for_tests(os.path.join(cls.tmp, "cups"))

    @classmethod
    def tearDownClass(cls):
        cls.cups.stop()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def test_every_example_runs_on_a_fresh_configuration(self):
        commands = example_commands()
        self.assertGreaterEqual(len(commands), 8, commands)
        for number, command in enumerate(commands):
            with self.subTest(command=command):
                if "QUEUE" in command and self.unavailable:
                    self.skipTest("no private cupsd: " + self.unavailable)
                # A folder of its own, as a user's working folder: the paths
                # the README names lead to the repository's samples and the
                # built program; settings and data start empty.
                work = os.path.join(self.tmp, "run%d" % number)
                os.makedirs(os.path.join(work, "build", "bin"))
                os.symlink(os.path.abspath(SAMPLES), os.path.join(work, "samples"))
                os.symlink(os.path.abspath(CLI), os.path.join(work, "build", "bin", "tarvo-cli"))
                env = dict(self.cups.environment() if not self.unavailable else os.environ,
                           HOME=os.path.join(work, "home"),
                           XDG_CONFIG_HOME=os.path.join(work, "config"),
                           XDG_DATA_HOME=os.path.join(work, "data"))
                env.pop("DISPLAY", None)
                env.pop("WAYLAND_DISPLAY", None)
                result = subprocess.run(["bash", "-c", command.replace("QUEUE", QUEUE)], cwd=work,
                                        capture_output=True, text=True, env=env, timeout=300)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertNotIn("見つかりませんでした", result.stderr)


if __name__ == "__main__":
    unittest.main()
