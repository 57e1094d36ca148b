"""What an installation of TARVO puts in place, checked with the desktop's own
tools: the files `cmake --install` writes, the .deb CPack makes, and the
installer started from a distribution folder under Xvfb with a home of its own.
Paths come from CTest's environment. A test whose tool is missing says so and
is skipped."""
import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest

from desktop_session import Display, need, run

BUILD = os.environ.get("TARVO_BUILD_DIR", "build")
SOURCE = os.environ.get("TARVO_SOURCE_DIR", ".")
VERSION = os.environ.get("TARVO_VERSION", "")
ICON_TOOL = os.environ.get("TARVO_ICON_TOOL", "tarvo-make-desktop-files")
SAMPLES = os.path.join(SOURCE, "samples")
APP_ID = "com.quorvik.Tarvo"
TYPES = {"plan-a3.jwc": "application/x-jwc-drawing", "detail-a4-extended.jwc": "application/x-jwc-drawing",
         "door-symbol.jwk": "application/x-jwc-symbol", "plan-a3.tvo": "application/x-tarvo-container"}


def png_size(path):
    with open(path, "rb") as f:
        data = f.read(24)
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", data[16:24])


def mime_type_of(path, data_dirs, data_home):
    env = dict(os.environ, XDG_DATA_DIRS=data_dirs, XDG_DATA_HOME=data_home)
    env.pop("XDG_CURRENT_DESKTOP", None)
    return run("xdg-mime", "query", "filetype", path, env=env).stdout.strip()


def mime_database_with_ours(share):
    """The freedesktop types beside ours, so that parents such as the OLE2
    compound file are known, then the database built from both."""
    packages = os.path.join(share, "mime", "packages")
    shutil.copy("/usr/share/mime/packages/freedesktop.org.xml", packages)
    result = run("update-mime-database", os.path.join(share, "mime"))
    assert result.returncode == 0, result.stderr


def entry_value(path, key):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith(key + "="):
                return line[len(key) + 1:].rstrip("\n")
    return None


class InstalledFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.prefix = os.path.join(cls.tmp.name, "usr")
        result = run("cmake", "--install", BUILD, "--prefix", cls.prefix)
        assert result.returncode == 0, result.stdout + result.stderr
        cls.share = os.path.join(cls.prefix, "share")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_everything_is_in_its_place(self):
        for path in ("bin/tarvo", "bin/tarvo-cli", "share/applications/%s.desktop" % APP_ID,
                     "share/mime/packages/%s.xml" % APP_ID, "share/thumbnailers/%s.thumbnailer" % APP_ID,
                     "share/metainfo/%s.metainfo.xml" % APP_ID, "share/man/man1/tarvo.1", "share/man/man1/tarvo-cli.1",
                     "share/dbus-1/services/%s.service" % APP_ID):
            self.assertTrue(os.path.isfile(os.path.join(self.prefix, path)), path)
        for program in ("tarvo", "tarvo-cli"):
            self.assertTrue(os.access(os.path.join(self.prefix, "bin", program), os.X_OK), program)

    def test_desktop_entry_is_valid_and_names_its_icon_and_types(self):
        need("desktop-file-validate")
        entry = os.path.join(self.share, "applications", APP_ID + ".desktop")
        result = run("desktop-file-validate", entry)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout, "", "no warnings either")
        self.assertEqual(entry_value(entry, "Exec"), "tarvo %F")
        self.assertEqual(entry_value(entry, "Name"), "TARVO")
        self.assertEqual(entry_value(entry, "Categories"), "Graphics;Viewer;Engineering;")
        self.assertEqual(set(entry_value(entry, "MimeType").strip(";").split(";")), set(TYPES.values()))
        self.assertTrue(entry_value(entry, "GenericName[ja]"))
        self.assertTrue(entry_value(entry, "Comment[ja]"))
        for size in (16, 22, 24, 32, 48, 64, 128, 256):
            icon = os.path.join(self.share, "icons", "hicolor", "%dx%d" % (size, size), "apps", APP_ID + ".png")
            self.assertEqual(png_size(icon), (size, size), icon)

    def test_the_bus_starts_the_installed_program_for_automation(self):
        service = os.path.join(self.share, "dbus-1", "services", APP_ID + ".service")
        with open(service, encoding="utf-8") as f:
            self.assertEqual(f.readline(), "[D-BUS Service]\n")
        self.assertEqual(entry_value(service, "Name"), APP_ID)
        self.assertEqual(entry_value(service, "Exec"), os.path.join(self.prefix, "bin", "tarvo") + " --automation")

    def test_appstream_metadata_is_valid(self):
        need("appstreamcli")
        result = run("appstreamcli", "validate", "--no-net", os.path.join(self.share, "metainfo", APP_ID + ".metainfo.xml"))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        with open(os.path.join(self.share, "metainfo", APP_ID + ".metainfo.xml"), encoding="utf-8") as f:
            self.assertIn('<release version="%s"' % VERSION, f.read())

    def test_file_types_are_recognised_by_name_and_by_content(self):
        need("update-mime-database", "xdg-mime")
        mime_database_with_ours(self.share)
        with tempfile.TemporaryDirectory() as tmp:
            home = os.path.join(tmp, "empty-home")
            for name, expected in TYPES.items():
                self.assertEqual(mime_type_of(os.path.join(SAMPLES, name), self.share, home), expected, name)
            # By content alone, and by an upper-case extension.
            shutil.copy(os.path.join(SAMPLES, "plan-a3.jwc"), os.path.join(tmp, "plan.dat"))
            shutil.copy(os.path.join(SAMPLES, "door-symbol.jwk"), os.path.join(tmp, "door"))
            shutil.copy(os.path.join(SAMPLES, "plan-a3.jwc"), os.path.join(tmp, "PLAN.JWC"))
            self.assertEqual(mime_type_of(os.path.join(tmp, "plan.dat"), self.share, home), "application/x-jwc-drawing")
            self.assertEqual(mime_type_of(os.path.join(tmp, "door"), self.share, home), "application/x-jwc-symbol")
            self.assertEqual(mime_type_of(os.path.join(tmp, "PLAN.JWC"), self.share, home), "application/x-jwc-drawing")
        with open(os.path.join(self.share, "mime", "icons")) as f:
            icons = dict(line.strip().split(":") for line in f if line.strip())
        for mime_type in set(TYPES.values()):
            icon = os.path.join(self.share, "icons", "hicolor", "48x48", "mimetypes", icons[mime_type] + ".png")
            self.assertEqual(png_size(icon), (48, 48), mime_type)

    def test_the_thumbnailer_entry_makes_a_thumbnail_of_the_asked_size(self):
        entry = os.path.join(self.share, "thumbnailers", APP_ID + ".thumbnailer")
        self.assertEqual(set(entry_value(entry, "MimeType").strip(";").split(";")), set(TYPES.values()))
        exec_line = entry_value(entry, "Exec")
        with tempfile.TemporaryDirectory() as tmp:
            for name, size in (("plan-a3.jwc", 128), ("plan-a3.tvo", 256), ("door-symbol.jwk", 64)):
                out = os.path.join(tmp, "thumbnail-of-" + name)  # file managers give names without .png
                fields = {"%s": str(size), "%i": os.path.join(SAMPLES, name), "%o": out, "%u": "file://unused"}
                argv = [re.sub(r"%[siou]", lambda m: fields[m.group(0)], word) for word in exec_line.split()]
                env = dict(os.environ, PATH=os.path.join(self.prefix, "bin") + os.pathsep + os.environ["PATH"])
                env.pop("DISPLAY", None)
                result = run(*argv, env=env)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(max(png_size(out)), size, name)


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        need("cpack", "dpkg-deb", "dpkg-shlibdeps")
        cls.tmp = tempfile.TemporaryDirectory()
        result = run("cpack", "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", cls.tmp.name)
        assert result.returncode == 0, result.stdout + result.stderr
        cls.deb = os.path.join(cls.tmp.name, "tarvo_%s_amd64.deb" % VERSION)
        if not os.path.exists(cls.deb):
            cls.deb = [os.path.join(cls.tmp.name, n) for n in os.listdir(cls.tmp.name) if n.endswith(".deb")][0]

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_the_package_lists_the_installed_files(self):
        listing = run("dpkg-deb", "-c", self.deb).stdout
        for path in ("./usr/bin/tarvo", "./usr/bin/tarvo-cli", "./usr/share/applications/%s.desktop" % APP_ID,
                     "./usr/share/mime/packages/%s.xml" % APP_ID, "./usr/share/thumbnailers/%s.thumbnailer" % APP_ID,
                     "./usr/share/metainfo/%s.metainfo.xml" % APP_ID,
                     "./usr/share/icons/hicolor/256x256/apps/%s.png" % APP_ID, "./usr/share/man/man1/tarvo.1",
                     "./usr/share/dbus-1/services/%s.service" % APP_ID):
            self.assertIn(path + "\n", listing + "\n", path)

    def test_dependencies_come_from_the_programs(self):
        control = run("dpkg-deb", "-f", self.deb, "Package", "Version", "Depends").stdout
        self.assertIn("Package: tarvo", control)
        self.assertIn("Version: " + VERSION, control)
        for library in ("libqt6core6", "libqt6gui6", "libqt6widgets6", "libgsf-1-114", "libharfbuzz-subset0",
                        "libstdc++6", "qt6-qpa-plugins", "fonts-ipafont-gothic"):
            self.assertIn(library, control)
        self.assertIn("Description:", run("dpkg-deb", "-I", self.deb).stdout)

    def test_the_unpacked_programs_run(self):
        with tempfile.TemporaryDirectory() as root:
            self.assertEqual(run("dpkg", "-x", self.deb, root).returncode, 0)
            env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
            # The activation file names the program where the package puts it.
            service = os.path.join(root, "usr", "share", "dbus-1", "services", APP_ID + ".service")
            self.assertEqual(entry_value(service, "Exec"), "/usr/bin/tarvo --automation")
            for program in ("tarvo", "tarvo-cli"):
                result = run(os.path.join(root, "usr", "bin", program), "--version", env=env)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, "%s %s\n" % (program, VERSION))


def read_text(path):
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8") as f:
        return f.read()


def processes_running(program):
    """The ids of the processes whose program file is program."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.readlink("/proc/%s/exe" % pid) == program:
                found.append(int(pid))
        except OSError:
            pass
    return found


class InstallerEndToEndTest(unittest.TestCase):
    """The distribution folder installs itself for a user without root: the
    dialog answered with the keyboard as a user would, then the files, the
    entries, the icon, the installed program's first start and the marker."""

    def setUp(self):
        self.display = Display()
        self.tmp = tempfile.TemporaryDirectory()
        self.home = os.path.join(self.tmp.name, "home")
        os.makedirs(os.path.join(self.home, "Desktop"))
        self.dist = os.path.join(self.tmp.name, "dist", "TARVO")
        result = run("cmake", "-DBUILD_DIR=" + BUILD, "-DDIST_DIR=" + self.dist, "-P",
                     os.path.join(SOURCE, "cmake", "MakeDist.cmake"))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        runtime = os.path.join(self.tmp.name, "run")
        os.makedirs(runtime, mode=0o700)
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_") and k != "WAYLAND_DISPLAY"}
        self.env.update(HOME=self.home, DISPLAY=self.display.name, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
        self.started = []

    def tearDown(self):
        for pid in self.started:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        self.display.close()
        if hasattr(self, "output"):
            self.output.close()
        self.tmp.cleanup()

    def start_installer(self):
        # Into a file: the installed program, started by it, keeps its output open.
        self.output = open(os.path.join(self.tmp.name, "installer.log"), "w+")
        return subprocess.Popen([os.path.join(self.dist, "tarvo")], cwd=self.dist, env=self.env,
                                stdout=self.output, stderr=subprocess.STDOUT)

    def installer_output(self):
        self.output.seek(0)
        return self.output.read()

    def answer_dialog(self, folder, keep_desktop=True):
        dialog = self.display.wait_for_window("TARVO のインストール")
        self.display.screenshot(os.path.join(BUILD, "test-artifacts", "installer-dialog.png"))
        # From the first check box: three Tabs reach the icons, five steps right
        # the sixth icon, one Tab the folder.
        keys = ([] if keep_desktop else ["space"]) + ["Tab", "Tab", "Tab"] + ["Right"] * 5 + ["Tab", "ctrl+a"]
        self.display.keys(dialog, *keys)
        self.display.type(folder)
        self.display.keys(dialog, "Return")

    def test_installs_itself_starts_the_copy_and_leaves_no_marker(self):
        need("desktop-file-validate")
        target = os.path.join(self.home, "opt", "TARVO")
        installer = self.start_installer()
        self.answer_dialog(target)
        self.assertEqual(installer.wait(180), 0, self.installer_output())
        self.assertFalse(os.path.exists(os.path.join(self.dist, "~tarvosetup", "tarvosf.txt")))

        program = os.path.join(target, "tarvo")
        for name in ("tarvo", "tarvo-cli", "share/mime/packages/%s.xml" % APP_ID,
                     "share/icons/hicolor/48x48/apps/%s.png" % APP_ID):
            with open(os.path.join(self.dist, name), "rb") as a, open(os.path.join(target, name), "rb") as b:
                self.assertEqual(a.read(), b.read(), name)
        self.assertTrue(os.access(program, os.X_OK))

        menu = os.path.join(self.home, ".local", "share", "applications", APP_ID + ".desktop")
        on_desktop = os.path.join(self.home, "Desktop", APP_ID + ".desktop")
        for entry in (menu, on_desktop):
            result = run("desktop-file-validate", entry)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertEqual(entry_value(entry, "Exec"), program + " %F")
            self.assertEqual(entry_value(entry, "Icon"), APP_ID)
        self.assertTrue(os.access(on_desktop, os.X_OK), "the desktop's entry can be started")

        # The entries show the sixth icon, as the program draws it.
        with tempfile.TemporaryDirectory() as tmp:
            expected = os.path.join(tmp, "icon.png")
            self.assertEqual(run(ICON_TOOL, "--icon", "5", "48", expected).returncode, 0)
            installed = os.path.join(self.home, ".local/share/icons/hicolor/48x48/apps", APP_ID + ".png")
            with open(expected, "rb") as a, open(installed, "rb") as b:
                self.assertEqual(a.read(), b.read(), "the chosen icon")

        # The file manager knows the drawing types and opens them with TARVO.
        if shutil.which("xdg-mime"):
            data_home = os.path.join(self.home, ".local", "share")
            self.assertEqual(mime_type_of(os.path.join(SAMPLES, "plan-a3.jwc"), "/usr/share", data_home),
                             "application/x-jwc-drawing")
        self.assertTrue(os.path.isfile(os.path.join(self.home, ".local/share/thumbnailers", APP_ID + ".thumbnailer")))

        # The installed copy starts from its folder, says it is installed and records its folder.
        message = self.display.wait_for_window("^TARVO$")
        self.started = processes_running(program)
        self.assertTrue(self.started, "the installed program is running")
        self.assertFalse(os.path.exists(os.path.join(target, "tarvodf.txt")), "its first start took the marker")
        self.display.screenshot(os.path.join(BUILD, "test-artifacts", "installer-first-start.png"))
        self.display.keys(message, "Return")
        settings = os.path.join(self.home, ".config", "Quorvik TARVO", "TARVO.ini")
        deadline = time.monotonic() + 90
        while time.monotonic() < deadline and "Path=" not in read_text(settings):
            time.sleep(0.2)
        self.assertIn("Path=%s/\n" % target, read_text(settings))

    def test_a_failed_copy_starts_nothing_and_leaves_no_entries(self):
        target = os.path.join(self.home, "opt", "TARVO")
        # A folder where the command-line tool should go: the copy fails half-way.
        os.makedirs(os.path.join(target, "tarvo-cli", "in-the-way"))
        installer = self.start_installer()
        self.answer_dialog(target)
        # The message box, not the copy's progress window (whose title differs).
        message = self.display.wait_for_window("^TARVOｲﾝｽﾄｰﾙ$")
        self.display.screenshot(os.path.join(BUILD, "test-artifacts", "installer-copy-failed.png"))
        self.display.keys(message, "Return")
        self.assertEqual(installer.wait(180), 1, self.installer_output())
        data = os.path.join(self.home, ".local", "share")
        for folder in ("applications", "mime/packages", "thumbnailers", "icons/hicolor/48x48/apps",
                       "icons/hicolor/48x48/mimetypes"):
            path = os.path.join(data, folder)
            # The databases' own caches stay, rebuilt without TARVO.
            left = [n for n in (os.listdir(path) if os.path.isdir(path) else []) if not n.endswith(".cache")]
            self.assertEqual(left, [], folder)
        self.assertEqual(os.listdir(os.path.join(self.home, "Desktop")), [])
        time.sleep(1)
        self.assertEqual(processes_running(os.path.join(target, "tarvo")), [], "nothing was started")


if __name__ == "__main__":
    unittest.main()
