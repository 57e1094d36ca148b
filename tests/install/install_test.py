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

from desktop_session import Display, SessionBus, need, run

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
                     "share/metainfo/%s.metainfo.xml" % APP_ID, "share/man/man1/tarvo.1.gz",
                     "share/man/man1/tarvo-cli.1.gz",
                     "share/doc/tarvo/changelog.gz", "share/doc/tarvo/copyright",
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
            shutil.copy(os.path.join(SAMPLES, "plan-a3.tvo"), os.path.join(tmp, "plan.ole"))
            # Another program's compound file stays one.
            with open(os.path.join(SAMPLES, "plan-a3.tvo"), "rb") as f:
                other = bytearray(f.read())
            self.assertEqual(other[512:532], b"TARVO(c)_KeyCode1998")
            other[512:517] = b"OTHER"
            with open(os.path.join(tmp, "other.ole"), "wb") as f:
                f.write(other)
            for name, expected in (("plan.dat", "application/x-jwc-drawing"), ("door", "application/x-jwc-symbol"),
                                   ("PLAN.JWC", "application/x-jwc-drawing"),
                                   ("plan.ole", "application/x-tarvo-container"),
                                   ("other.ole", "application/x-ole-storage")):
                self.assertEqual(mime_type_of(os.path.join(tmp, name), self.share, home), expected, name)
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
                     "./usr/share/icons/hicolor/256x256/apps/%s.png" % APP_ID, "./usr/share/man/man1/tarvo.1.gz",
                     "./usr/share/doc/tarvo/changelog.gz", "./usr/share/doc/tarvo/copyright",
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
    entries, the icon, the activation file, the installed program's first
    start and the marker; a second start from the distribution folder; the
    uninstaller. Each test has a home, a display and a session bus of its own."""

    def setUp(self):
        self.display = Display(window_manager=True)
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
        # A folder with a blank: the entries and the activation file quote the program's path.
        self.target = os.path.join(self.home, "my programs", "TARVO")
        self.program = os.path.join(self.target, "tarvo")
        self.data = os.path.join(self.home, ".local", "share")
        # The bus looks for activation files in the home's data folder, as a
        # user's session bus does (it takes the home from the password file
        # unless XDG_DATA_HOME names it).
        self.bus = SessionBus(env=dict(self.env, XDG_DATA_HOME=self.data))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.address
        self.outputs = []

    def tearDown(self):
        for pid in processes_running(self.program):
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        self.bus.close()
        self.display.close()
        for output in self.outputs:
            output.close()
        self.tmp.cleanup()

    def start(self, program, *args, cwd=None):
        # Into a file: a program it starts keeps its output open.
        output = open(os.path.join(self.tmp.name, "output-%d.log" % len(self.outputs)), "w+")
        self.outputs.append(output)
        process = subprocess.Popen([program] + list(args), cwd=cwd or self.dist, env=self.env, stdout=output,
                                   stderr=subprocess.STDOUT)
        process.output = output
        return process

    @staticmethod
    def output_of(process):
        process.output.seek(0)
        return process.output.read()

    def answer_dialog(self, folder, keep_desktop=True):
        dialog = self.display.wait_for_window("TARVO のインストール")
        self.display.screenshot(os.path.join(BUILD, "test-artifacts", "installer-dialog.png"))
        # From the first check box: three Tabs reach the icons, five steps right
        # the sixth icon, one Tab the folder.
        keys = ([] if keep_desktop else ["space"]) + ["Tab", "Tab", "Tab"] + ["Right"] * 5 + ["Tab", "ctrl+a"]
        self.display.keys(dialog, *keys)
        self.display.type(folder)
        self.display.keys(dialog, "Return")

    def install(self):
        """Installs into self.target; returns the installed copy's completion message box."""
        installer = self.start(os.path.join(self.dist, "tarvo"))
        self.answer_dialog(self.target)
        self.assertEqual(installer.wait(180), 0, self.output_of(installer))
        self.assertFalse(os.path.exists(os.path.join(self.dist, "~tarvosetup", "tarvosf.txt")))
        return self.display.wait_for_window("^TARVO$", 60)

    def message_text(self, box):
        """The text of a message box, as its Ctrl+C copies it."""
        need("xclip")
        self.display.keys(box, "ctrl+c")
        time.sleep(0.5)
        return run("xclip", "-o", "-selection", "clipboard", env=dict(os.environ, DISPLAY=self.display.name)).stdout

    def wait_for_message(self, title, text, seconds=60):
        """The message box of that title whose text holds text, and all its text."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for box in self.display.visible_windows(title):
                copied = self.message_text(box)
                if text in copied:
                    return box, copied
            time.sleep(0.5)
        raise AssertionError("no message %r holding %r appeared" % (title, text))

    def settings_text(self):
        return read_text(os.path.join(self.home, ".config", "Quorvik TARVO", "TARVO.ini"))

    def remote(self, *args):
        """The installed tarvo-cli's remote command."""
        return run(os.path.join(self.target, "tarvo-cli"), "remote", *args, env=self.env)

    def wait_for_no_program(self, seconds=60):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and processes_running(self.program):
            time.sleep(0.2)
        self.assertEqual(processes_running(self.program), [], "the installed program ended")

    def finish_first_start(self, box):
        """Closes the completion message and ends the installed copy the installer started."""
        self.display.keys(box, "Return")
        deadline = time.monotonic() + 90
        while time.monotonic() < deadline and "Path=" not in self.settings_text():
            time.sleep(0.2)
        result = self.remote("quit")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.wait_for_no_program()

    def test_installs_itself_starts_the_copy_and_leaves_no_marker(self):
        need("desktop-file-validate")
        box = self.install()
        program = self.program
        for name in ("tarvo", "tarvo-cli", "share/mime/packages/%s.xml" % APP_ID,
                     "share/icons/hicolor/48x48/apps/%s.png" % APP_ID):
            with open(os.path.join(self.dist, name), "rb") as a, open(os.path.join(self.target, name), "rb") as b:
                self.assertEqual(a.read(), b.read(), name)
        self.assertTrue(os.access(program, os.X_OK))

        menu = os.path.join(self.data, "applications", APP_ID + ".desktop")
        on_desktop = os.path.join(self.home, "Desktop", APP_ID + ".desktop")
        for entry in (menu, on_desktop):
            result = run("desktop-file-validate", entry)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertEqual(entry_value(entry, "Exec"), '"%s" %%F' % program)
            self.assertEqual(entry_value(entry, "Icon"), APP_ID)
        self.assertTrue(os.access(on_desktop, os.X_OK), "the desktop's entry can be started")

        # The entries show the sixth icon, as the program draws it.
        with tempfile.TemporaryDirectory() as tmp:
            expected = os.path.join(tmp, "icon.png")
            self.assertEqual(run(ICON_TOOL, "--icon", "5", "48", expected).returncode, 0)
            installed = os.path.join(self.data, "icons/hicolor/48x48/apps", APP_ID + ".png")
            with open(expected, "rb") as a, open(installed, "rb") as b:
                self.assertEqual(a.read(), b.read(), "the chosen icon")

        # The file manager knows the drawing types and opens them with TARVO.
        if shutil.which("xdg-mime"):
            self.assertEqual(mime_type_of(os.path.join(SAMPLES, "plan-a3.jwc"), "/usr/share", self.data),
                             "application/x-jwc-drawing")
        self.assertTrue(os.path.isfile(os.path.join(self.data, "thumbnailers", APP_ID + ".thumbnailer")))

        # The bus starts the installed program, named by its quoted path; the
        # distribution folder has no activation file of its own.
        service = os.path.join(self.data, "dbus-1", "services", APP_ID + ".service")
        self.assertEqual(entry_value(service, "Exec"), "'%s' --automation" % program)
        self.assertFalse(os.path.exists(os.path.join(self.dist, "share", "dbus-1")))

        # The installed copy starts from its folder, says it is installed and records its folder.
        self.assertTrue(processes_running(program), "the installed program is running")
        self.assertFalse(os.path.exists(os.path.join(self.target, "tarvodf.txt")), "its first start took the marker")
        self.display.screenshot(os.path.join(BUILD, "test-artifacts", "installer-first-start.png"))
        self.assertEqual(self.message_text(box).count("インストールが完了しました"), 1)
        self.finish_first_start(box)
        self.assertIn("Path=%s/\n" % self.target, self.settings_text())

        # A program that calls TARVO while none runs gets the installed one started.
        view = self.remote("view", os.path.abspath(os.path.join(SAMPLES, "plan-a3.jwc")))
        self.assertEqual(view.returncode, 0, view.stderr)
        self.assertEqual(view.stdout.strip(), "/com/quorvik/Tarvo/Document/1")
        self.assertTrue(processes_running(program), "started through the activation file")
        self.assertEqual(self.remote("quit").returncode, 0)
        self.wait_for_no_program()

    def test_a_second_start_from_the_distribution_folder_starts_the_installed_copy(self):
        self.finish_first_start(self.install())
        settings = self.settings_text()
        again = self.start(os.path.join(self.dist, "tarvo"))
        self.assertEqual(again.wait(60), 0, self.output_of(again))
        self.display.wait_for_window("TARVO 図面ビューア", 60)
        self.assertTrue(processes_running(self.program), "the installed copy runs")
        self.assertEqual(self.display.visible_windows("^TARVO$"), [], "no second completion message")
        self.assertEqual(self.settings_text(), settings, "the program folder stays the installed one")
        self.assertTrue(os.path.exists(os.path.join(self.dist, "tarvodf.txt")), "the folder's marker stays")
        self.display.screenshot(os.path.join(BUILD, "test-artifacts", "installer-second-start.png"))

    def test_without_a_desktop_folder_the_completion_message_says_so(self):
        os.rmdir(os.path.join(self.home, "Desktop"))
        box = self.install()
        self.display.screenshot(os.path.join(BUILD, "test-artifacts", "installer-no-desktop-folder.png"))
        text = self.message_text(box)
        self.assertIn("インストールが完了しました", text)
        self.assertIn("デスクトップのフォルダーがないため、デスクトップのショートカットは作成しませんでした。", text)
        self.assertFalse(os.path.exists(os.path.join(self.home, "Desktop")), "no desktop folder made for it")

    def test_uninstall_asks_once_and_removes_what_the_installer_made_and_nothing_else(self):
        need("xdg-mime")
        self.finish_first_start(self.install())
        mine = {os.path.join(self.target, "my-drawing.jwc"): b"drawing",
                os.path.join(self.data, "applications", "other.desktop"): b"[Desktop Entry]\n",
                os.path.join(self.home, "Desktop", "plan.jwc"): b"drawing"}
        for path, data in mine.items():
            with open(path, "wb") as f:
                f.write(data)
        made = [os.path.join(self.data, "applications", APP_ID + ".desktop"),
                os.path.join(self.home, "Desktop", APP_ID + ".desktop"),
                os.path.join(self.data, "mime", "packages", APP_ID + ".xml"),
                os.path.join(self.data, "icons", "hicolor", "48x48", "apps", APP_ID + ".png"),
                os.path.join(self.data, "icons", "hicolor", "48x48", "mimetypes", APP_ID + "-drawing.png"),
                os.path.join(self.data, "thumbnailers", APP_ID + ".thumbnailer"),
                os.path.join(self.data, "dbus-1", "services", APP_ID + ".service"),
                self.program, os.path.join(self.target, "tarvo-cli"),
                os.path.join(self.target, "installed-files.txt")]
        for path in made:
            self.assertTrue(os.path.isfile(path), path)

        # No to the one question changes nothing.
        uninstall = self.start(self.program, "--uninstall", cwd=self.home)
        question = self.display.wait_for_window("^TARVOｱﾝｲﾝｽﾄｰﾙ$")
        self.display.screenshot(os.path.join(BUILD, "test-artifacts", "uninstall-question.png"))
        self.assertIn(self.target, self.message_text(question))
        self.display.keys(question, "Escape")
        self.assertEqual(uninstall.wait(60), 0, self.output_of(uninstall))
        for path in made:
            self.assertTrue(os.path.isfile(path), path)

        # Yes, from the installed program's Help menu.
        user = self.start(self.program, cwd=self.home)
        frame = self.display.wait_for_window("TARVO 図面ビューア", 60)
        time.sleep(1)
        self.display.keys(frame, "alt+h")
        time.sleep(0.5)
        self.display.screenshot(os.path.join(BUILD, "test-artifacts", "uninstall-help-menu.png"))
        self.display.keys(frame, "u")
        question, _ = self.wait_for_message("^TARVOｱﾝｲﾝｽﾄｰﾙ$", "アンインストールしますか")
        self.display.keys(question, "Return")
        done, closing = self.wait_for_message("^TARVOｱﾝｲﾝｽﾄｰﾙ$", "TARVO をアンインストールしました。")
        self.display.screenshot(os.path.join(BUILD, "test-artifacts", "uninstall-done.png"))
        self.assertIn(self.target + "/", closing, "the folder stays for the user's drawing, and says so")
        self.display.keys(done, "Return")
        self.assertEqual(user.wait(60), 0, self.output_of(user))

        for path in made:
            self.assertFalse(os.path.exists(path), path)
        for path, data in mine.items():
            with open(path, "rb") as f:
                self.assertEqual(f.read(), data, path)
        self.assertEqual(os.listdir(self.target), ["my-drawing.jwc"])
        # The databases were brought up to date: the drawing types are gone.
        self.assertNotEqual(mime_type_of(os.path.join(SAMPLES, "plan-a3.jwc"), "/usr/share", self.data),
                            "application/x-jwc-drawing")

    def test_a_failed_copy_starts_nothing_and_leaves_no_entries(self):
        # A folder where the command-line tool should go: the copy fails half-way.
        os.makedirs(os.path.join(self.target, "tarvo-cli", "in-the-way"))
        installer = self.start(os.path.join(self.dist, "tarvo"))
        self.answer_dialog(self.target)
        # The message box, not the copy's progress window (whose title differs).
        message = self.display.wait_for_window("^TARVOｲﾝｽﾄｰﾙ$")
        self.display.screenshot(os.path.join(BUILD, "test-artifacts", "installer-copy-failed.png"))
        self.display.keys(message, "Return")
        self.assertEqual(installer.wait(180), 1, self.output_of(installer))
        for folder in ("applications", "mime/packages", "thumbnailers", "icons/hicolor/48x48/apps",
                       "icons/hicolor/48x48/mimetypes", "dbus-1/services"):
            path = os.path.join(self.data, folder)
            # The databases' own caches stay, rebuilt without TARVO.
            left = [n for n in (os.listdir(path) if os.path.isdir(path) else []) if not n.endswith(".cache")]
            self.assertEqual(left, [], folder)
        self.assertEqual(os.listdir(os.path.join(self.home, "Desktop")), [])
        time.sleep(1)
        self.assertEqual(processes_running(self.program), [], "nothing was started")


if __name__ == "__main__":
    unittest.main()
