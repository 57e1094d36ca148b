"""What the tests of whole programs share: a tool that must be there (or
the test is skipped with the reason), a private X server (Xvfb) with
xdotool's eyes and hands, and a private session bus."""
import os
import select
import shutil
import subprocess
import time
import unittest


def need(*tools):
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        raise unittest.SkipTest("not installed: " + ", ".join(missing))


def run(*args, **kwargs):
    return subprocess.run(list(args), capture_output=True, text=True, **kwargs)


class Display:
    """A private X server (Xvfb) on a free display number."""

    def __init__(self, window_manager=False):
        need("Xvfb", "xdotool")
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten",
                                        "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            self.server.kill()
            raise unittest.SkipTest("Xvfb did not start")
        self.name = ":" + number
        # Windows placed and framed as on a desktop, when openbox is there to do it.
        self.manager = None
        if window_manager and shutil.which("openbox"):
            self.manager = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=self.name),
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        for process in (self.manager, self.server):
            if process is not None:
                process.terminate()
                process.wait()

    def xdotool(self, *args):
        return run("xdotool", *args, env=dict(os.environ, DISPLAY=self.name))

    def visible_windows(self, title):
        return self.xdotool("search", "--onlyvisible", "--name", title).stdout.split()

    def wait_for_window(self, title, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            found = self.visible_windows(title)
            if found:
                return found[0]
            time.sleep(0.2)
        raise AssertionError("no window named %r appeared" % title)

    def keys(self, window, *keys):
        self.xdotool("windowfocus", "--sync", window)
        time.sleep(0.2)
        self.xdotool("key", "--delay", "60", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "10", text)

    def screenshot(self, path):
        if shutil.which("import"):
            os.makedirs(os.path.dirname(path), exist_ok=True)
            run("import", "-window", "root", path, env=dict(os.environ, DISPLAY=self.name))


class SessionBus:
    """A session bus of the test's own (dbus-daemon), so that names owned by
    other tests running beside it never meet it. env: the environment the
    bus starts activated programs with (XDG_DATA_DIRS says where the
    activation files are)."""

    def __init__(self, env=None):
        need("dbus-daemon")
        self.process = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
        ready, _, _ = select.select([self.process.stdout], [], [], 20)
        self.address = self.process.stdout.readline().strip() if ready else ""
        if not self.address:
            self.process.kill()
            raise unittest.SkipTest("the session bus (dbus-daemon) did not start")

    def close(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()
