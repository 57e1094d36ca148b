"""Other programs driving TARVO over the session bus, as they really do: the
desktop program started for automation (or normally) on a session bus and an X
display of the test's own, called by gdbus and by a Python client
(dbus-python), the screen looked at through grabs and xdotool. Paths come from
CTest's environment. A test that cannot start the bus or the display says so
and is skipped."""
import os
import subprocess
import tempfile
import time
import unittest

from desktop_session import Display, SessionBus, need, run

try:
    import dbus
except ImportError:  # the test says so when it starts
    dbus = None

GUI = os.environ.get("TARVO_GUI", "tarvo")
CLI = os.environ.get("TARVO_CLI", "tarvo-cli")
BUILD = os.environ.get("TARVO_BUILD_DIR", "build")
SAMPLES = os.environ.get("TARVO_SAMPLES", "samples")
ARTIFACTS = os.path.join(BUILD, "test-artifacts")

NAME = "com.quorvik.Tarvo"
ROOT = "/com/quorvik/Tarvo"
APPLICATION = ROOT + "/Application"
PREFIX = "com.quorvik.Tarvo."
FRAME_TITLE = "TARVO 図面ビューア"
# A stored draw property set with a white background, and the release delay
# of a departed client's objects cut to one second.
SETTINGS = ("[DlgLinClrData0]\nTitle=白地\nWColorBK=16777215\n"
            "[Automation]\nReleaseSeconds=1\n")


def wait_until(condition, seconds=30, what="the condition"):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.1)
    raise AssertionError("%s did not come within %d s" % (what, seconds))


class Session:
    """A home, a session bus and a display (Xvfb with openbox, or Qt's
    offscreen platform) of the test's own; the TARVO it starts there."""

    def __init__(self, display=False, settings=SETTINGS, bus_env=None):
        need("gdbus")
        if dbus is None:
            raise unittest.SkipTest("the Python client needs python3-dbus (scripts/install-deps)")
        self.tmp = tempfile.TemporaryDirectory()
        self.home = os.path.join(self.tmp.name, "home")
        config = os.path.join(self.home, ".config")
        os.makedirs(os.path.join(config, "Quorvik TARVO"))
        # Where the PDF printer writes.
        os.makedirs(os.path.join(self.home, "Documents"))
        with open(os.path.join(config, "Quorvik TARVO", "TARVO.ini"), "w", encoding="utf-8") as f:
            f.write(settings)
        runtime = os.path.join(self.tmp.name, "run")
        os.makedirs(runtime, mode=0o700)
        self.display = None
        try:
            self.display = Display(window_manager=True) if display else None
            self.env = {k: v for k, v in os.environ.items()
                        if not k.startswith("XDG_") and k not in ("DISPLAY", "WAYLAND_DISPLAY")}
            self.env.update(HOME=self.home, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
                            XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                            # No printer queue: the application prints into its PDF file.
                            CUPS_SERVER=os.path.join(self.tmp.name, "no-cups.sock"))
            if self.display:
                self.env.update(DISPLAY=self.display.name, QT_QPA_PLATFORM="xcb")
            else:
                self.env.update(QT_QPA_PLATFORM="offscreen")
            self.env.update(bus_env or {})
            self.bus = SessionBus(env=self.env)
        except BaseException:
            self.close()
            raise
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.address
        self.processes = []

    def close(self):
        for process in getattr(self, "processes", []):
            if process.poll() is None:
                process.kill()
            process.communicate()
        for part in (getattr(self, "bus", None), self.display):
            if part is not None:
                part.close()
        self.tmp.cleanup()

    def start(self, automation=True, files=()):
        """TARVO for automation, or as a user starts it (with files), once it owns the name."""
        process = subprocess.Popen([GUI] + (["--automation"] if automation else list(files)), env=self.env,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.processes.append(process)
        client = self.client()
        wait_until(lambda: client.name_has_owner(NAME) or process.poll() is not None, what="the bus name")
        client.close()
        return process

    def client(self):
        """A Python client: a connection of its own to the session bus."""
        return dbus.bus.BusConnection(self.bus.address)

    def gdbus(self, path, member, *args, background=False):
        """gdbus calling member (Interface.Member, or a standard one in full)."""
        method = member if member.startswith("org.") else PREFIX + member
        argv = ["gdbus", "call", "--session", "--dest", NAME, "--object-path", path, "--method", method,
                "--timeout", "600"] + list(args)
        if background:
            process = subprocess.Popen(argv, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            self.processes.append(process)
            return process
        return run(*argv, env=self.env)

    def gdbus_path(self, path, member, *args):
        """The object path a member returned, as gdbus prints it."""
        result = self.gdbus(path, member, *args)
        assert result.returncode == 0, result.stderr
        return result.stdout.split("'")[1]

    def grab(self, name):
        """A picture of the screen (kept in build/test-artifacts), its path and its bytes."""
        need("import", "convert")
        path = os.path.join(ARTIFACTS, name)
        self.display.screenshot(path)
        with open(path, "rb") as f:
            return path, f.read()

    def printed_files(self):
        """What the PDF printer wrote: a file named after each drawing it printed."""
        return sorted(os.listdir(os.path.join(self.home, "Documents")))


def white_share(png):
    """The share of the picture's pixels that are white."""
    result = run("convert", png, "-colorspace", "gray", "-threshold", "99%", "-format", "%[fx:mean]", "info:")
    assert result.returncode == 0, result.stderr
    return float(result.stdout)


def interface(connection, path, name):
    return dbus.Interface(connection.get_object(NAME, path, introspect=False), name)


def properties(connection, path):
    # Through the object's introspection, as clients do: it says that Set takes a variant.
    return dbus.Interface(connection.get_object(NAME, path), "org.freedesktop.DBus.Properties")


class SessionTest(unittest.TestCase):
    display = False

    def setUp(self):
        self.session = Session(display=self.display)
        self.addCleanup(self.session.close)


class InterfaceTest(SessionTest):
    def setUp(self):
        super().setUp()
        self.tarvo = self.session.start()

    def test_introspection_shows_every_member(self):
        browser = self.session.gdbus_path(APPLICATION, "Application.Browser")
        document = self.session.gdbus_path(browser, "Browser.AddWindow", "JWC")
        printer = self.session.gdbus_path(APPLICATION, "Application.PrintDevice")
        expected = {
            # A member without parameters that gives a value is a method and a property.
            APPLICATION: ["readwrite b Visible", "Visible(out b visible)", "Browser(out o browser)",
                          "readonly o Browser", "Quit()", "PrintDevice(out o print_device)", "readonly o PrintDevice",
                          "ActiveWindowPrintOut()"],
            browser: ["ViewFile(in  s path,", "CloseAllWindow()", "AddWindow(in  s type,", "FolderBrowse(in  s title,"],
            document: ["CloseWindow()", "DrawProperty(in  s title,"],
            printer: ["readwrite n PaperSize", "readwrite n Orientation", "readwrite n Quality", "SetupDialog()",
                      "PaperSize(out n paper_size)", "Orientation(out n orientation)", "Quality(out n quality)"],
        }
        for path, members in expected.items():
            result = run("gdbus", "introspect", "--session", "--dest", NAME, "--object-path", path, env=self.session.env)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn("org.freedesktop.DBus.Introspectable", result.stdout)
            for member in members:
                self.assertIn(member, result.stdout, path)
        tree = run("gdbus", "introspect", "--session", "--dest", NAME, "--object-path", "/", "--recurse",
                   env=self.session.env).stdout
        for path in (APPLICATION, browser, document, printer):
            self.assertIn("node %s {" % path, tree)

    def test_members_without_parameters_answer_a_call_and_a_property_read(self):
        get = "org.freedesktop.DBus.Properties.Get"
        read = self.session.gdbus(APPLICATION, get, PREFIX + "Application", "Browser")
        self.assertEqual(read.stdout.strip(), "(<objectpath '%s/Browser/1'>,)" % ROOT, read.stderr)
        # The browser read works as the one a call returns.
        document = self.session.gdbus_path(ROOT + "/Browser/1", "Browser.AddWindow", "JWC")
        self.assertTrue(document.startswith(ROOT + "/Document/"), document)
        read = self.session.gdbus(APPLICATION, get, PREFIX + "Application", "PrintDevice")
        self.assertEqual(read.stdout.strip(), "(<objectpath '%s/PrintDevice/1'>,)" % ROOT, read.stderr)
        printer = ROOT + "/PrintDevice/1"
        called = self.session.gdbus(APPLICATION, "Application.Visible")
        self.assertEqual(called.stdout.strip(), "(false,)", called.stderr)
        for field, value in (("PaperSize", 8), ("Orientation", 2)):
            called = self.session.gdbus(printer, "PrintDevice." + field)
            self.assertEqual(called.stdout.strip(), "(int16 %d,)" % value, called.stderr)
        # Each read of Browser is a new object, as each call is.
        read = self.session.gdbus(APPLICATION, get, PREFIX + "Application", "Browser")
        self.assertEqual(read.stdout.strip(), "(<objectpath '%s/Browser/2'>,)" % ROOT, read.stderr)
        written = self.session.gdbus(APPLICATION, "org.freedesktop.DBus.Properties.Set", PREFIX + "Application",
                                     "Browser", "<objectpath '/'>")
        self.assertIn("org.freedesktop.DBus.Error.PropertyReadOnly", written.stderr)

    def test_a_quality_reads_back_as_it_was_written(self):
        printer = self.session.gdbus_path(APPLICATION, "Application.PrintDevice")
        for quality in (-4, -1, 600, -2):
            written = self.session.gdbus(printer, "org.freedesktop.DBus.Properties.Set", PREFIX + "PrintDevice",
                                         "Quality", "<int16 %d>" % quality)
            self.assertEqual(written.returncode, 0, written.stderr)
            read = self.session.gdbus(printer, "org.freedesktop.DBus.Properties.Get", PREFIX + "PrintDevice",
                                      "Quality")
            self.assertEqual(read.stdout.strip(), "(<int16 %d>,)" % quality, read.stderr)
            self.assertEqual(self.session.gdbus(printer, "PrintDevice.Quality").stdout.strip(), "(int16 %d,)" % quality)

    def test_browser_twice_gives_two_objects_that_both_work(self):
        client = self.session.client()
        application = interface(client, APPLICATION, PREFIX + "Application")
        first, second = application.Browser(), application.Browser()
        self.assertNotEqual(first, second)
        documents = [interface(client, b, PREFIX + "Browser").AddWindow("JWC") for b in (first, second)]
        self.assertNotEqual(documents[0], documents[1])
        for document in documents:
            self.assertTrue(document.startswith(ROOT + "/Document/"), document)
            interface(client, document, PREFIX + "Document").CloseWindow()

    def test_only_the_drawing_type_makes_a_window(self):
        client = self.session.client()
        browser = interface(client, interface(client, APPLICATION, PREFIX + "Application").Browser(),
                            PREFIX + "Browser")
        for other in ("DXF", "jwc", "", "TARVO.Document"):
            self.assertEqual(browser.AddWindow(other), "/", other)
        document = browser.AddWindow("JWC")
        # The first document object made: no other text opened a document.
        self.assertEqual(document, ROOT + "/Document/1")

    def test_bad_calls_get_errors_that_say_what_was_wrong(self):
        browser = self.session.gdbus_path(APPLICATION, "Application.Browser")
        cases = [
            (browser, "Browser.ViewFile", [""], "InvalidArgs", "the path is empty"),
            (browser, "Browser.ViewFile", ["plan-a3.jwc"], "InvalidArgs", "needs an absolute path: plan-a3.jwc"),
            (browser, "Browser.ViewFile", [self.session.home], "InvalidArgs", "not a folder: " + self.session.home),
            (browser, "Browser.ViewFile", ["/dev/null"], "InvalidArgs", "not a device, FIFO or socket: /dev/null"),
            (ROOT + "/Browser/7", "Browser.AddWindow", ["JWC"], "UnknownObject", "No such object: " + ROOT + "/Browser/7"),
            (APPLICATION, "Application.Browser", ["extra"], "InvalidArgs", "takes (), not (s)"),
            (APPLICATION, "Application.Open", [], "UnknownMethod", "has no method \"Open\""),
            (APPLICATION, "Browser.AddWindow", ["JWC"], "UnknownInterface", "its interface is"),
            (APPLICATION, "org.freedesktop.DBus.Properties.Set",
             [PREFIX + "Application", "Visible", "<'yes'>"], "InvalidArgs", "Visible takes a value of type b"),
            (APPLICATION, "org.freedesktop.DBus.Properties.Get", [PREFIX + "Application", "Hidden"],
             "UnknownProperty", "has no property \"Hidden\""),
        ]
        for path, member, args, error, text in cases:
            result = self.session.gdbus(path, member, *args)
            self.assertNotEqual(result.returncode, 0, member)
            self.assertIn("org.freedesktop.DBus.Error." + error, result.stderr, member)
            self.assertIn(text, result.stderr, member)
        self.assertIsNone(self.tarvo.poll(), "a bad call ends nothing")

    def test_printer_fields_read_and_write_with_the_codes_of_the_settings(self):
        client = self.session.client()
        printer = properties(client, interface(client, APPLICATION, PREFIX + "Application").PrintDevice())
        fields = printer.GetAll(PREFIX + "PrintDevice")
        self.assertEqual(set(fields), {"PaperSize", "Orientation", "Quality"})
        self.assertEqual(fields["PaperSize"], 8)  # A3, as the PDF printer starts
        self.assertEqual(fields["Orientation"], 2)
        printer.Set(PREFIX + "PrintDevice", "PaperSize", dbus.Int16(9))
        printer.Set(PREFIX + "PrintDevice", "Orientation", 1)  # a plain integer does as well
        self.assertEqual(printer.Get(PREFIX + "PrintDevice", "PaperSize"), 9)
        self.assertEqual(printer.Get(PREFIX + "PrintDevice", "Orientation"), 1)
        # The same settings for every printer object.
        other = properties(client, interface(client, APPLICATION, PREFIX + "Application").PrintDevice())
        self.assertEqual(other.Get(PREFIX + "PrintDevice", "PaperSize"), 9)
        for field, value, text in (("PaperSize", 999, "the paper codes are 8 A3, 9 A4"),
                                   ("Orientation", 3, "neither 1 (portrait) nor 2 (landscape)"),
                                   ("Quality", 0, "neither a quality code")):
            with self.assertRaises(dbus.DBusException) as raised:
                printer.Set(PREFIX + "PrintDevice", field, dbus.Int16(value))
            self.assertEqual(raised.exception.get_dbus_name(), "org.freedesktop.DBus.Error.InvalidArgs")
            self.assertIn(text, raised.exception.get_dbus_message())
        self.assertEqual(printer.Get(PREFIX + "PrintDevice", "PaperSize"), 9, "a refused value changes nothing")

    def test_a_shell_script_goes_on_with_the_object_its_last_call_returned(self):
        # Each gdbus is a client of its own that leaves when its call is answered.
        browser = self.session.gdbus_path(APPLICATION, "Application.Browser")
        document = self.session.gdbus_path(browser, "Browser.AddWindow", "JWC")
        result = self.session.gdbus(document, "Document.DrawProperty", "白地")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.strip(), "(objectpath '/',)")
        self.assertEqual(self.session.gdbus(document, "Document.CloseWindow").returncode, 0)

    def test_quit_answers_and_ends_the_application(self):
        result = self.session.gdbus(APPLICATION, "Application.Quit")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.strip(), "()")
        self.assertEqual(self.tarvo.wait(30), 0)


class LifetimeTest(SessionTest):
    def test_a_client_that_leaves_lets_an_automation_start_end(self):
        tarvo = self.session.start()
        client = self.session.client()
        browser = interface(client, APPLICATION, PREFIX + "Application").Browser()
        # Held while the client stays connected, well past the release delay.
        time.sleep(3)
        self.assertIsNone(tarvo.poll())
        interface(client, browser, PREFIX + "Browser").AddWindow("JWC")
        client.close()
        self.assertEqual(tarvo.wait(30), 0)
        self.assertEqual(tarvo.stderr.read(), "")

    def test_the_objects_of_a_client_that_left_are_removed(self):
        tarvo = self.session.start()
        staying = self.session.client()
        properties(staying, APPLICATION).Get(PREFIX + "Application", "Visible")
        leaving = self.session.client()
        browser = interface(leaving, APPLICATION, PREFIX + "Application").Browser()
        document = interface(leaving, browser, PREFIX + "Browser").AddWindow("JWC")
        leaving.close()
        time.sleep(3)
        for path, name, member in ((browser, "Browser", "AddWindow"), (document, "Document", "DrawProperty")):
            with self.assertRaises(dbus.DBusException) as raised:
                getattr(interface(staying, path, PREFIX + name), member)("JWC")
            self.assertEqual(raised.exception.get_dbus_name(), "org.freedesktop.DBus.Error.UnknownObject")
        self.assertIsNone(tarvo.poll(), "the client still connected keeps it running")
        staying.close()
        self.assertEqual(tarvo.wait(30), 0)

    def test_an_automation_start_that_nobody_calls_ends(self):
        self.assertEqual(self.session.start().wait(30), 0)

    def test_a_normal_start_serves_the_name_when_it_is_free(self):
        user = self.session.start(automation=False)
        client = self.session.client()
        self.assertTrue(properties(client, APPLICATION).Get(PREFIX + "Application", "Visible"))
        # A second one runs without the name; one for automation cannot run without it.
        second = subprocess.Popen([GUI], env=self.session.env)
        self.session.processes.append(second)
        automation = subprocess.run([GUI, "--automation"], env=self.session.env, capture_output=True, text=True,
                                    timeout=60)
        self.assertEqual(automation.returncode, 1)
        self.assertIn("the bus name com.quorvik.Tarvo is owned by another program", automation.stderr)
        self.assertIsNone(second.poll())
        client.close()
        time.sleep(2)
        self.assertIsNone(user.poll(), "the user's application does not end when its clients leave")
        interface(self.session.client(), APPLICATION, PREFIX + "Application").Quit()
        self.assertEqual(user.wait(30), 0)


class WindowTest(SessionTest):
    """Under Xvfb with openbox: what the calls do to the screen."""
    display = True

    def setUp(self):
        super().setUp()
        self.tarvo = self.session.start()
        self.client = self.session.client()
        self.application = interface(self.client, APPLICATION, PREFIX + "Application")
        self.visible = properties(self.client, APPLICATION)

    def show(self, shown):
        self.visible.Set(PREFIX + "Application", "Visible", shown)

    def shown_browser(self):
        """A browser object, once the main window shows and has settled."""
        self.show(True)
        self.session.display.wait_for_window(FRAME_TITLE)
        time.sleep(1)
        return interface(self.client, self.application.Browser(), PREFIX + "Browser")

    def test_visible_shows_and_hides_the_main_window(self):
        self.assertFalse(self.visible.Get(PREFIX + "Application", "Visible"), "an automation start shows nothing")
        self.assertEqual(self.session.display.visible_windows(FRAME_TITLE), [])
        self.show(True)
        self.session.display.wait_for_window(FRAME_TITLE)
        self.assertTrue(self.visible.Get(PREFIX + "Application", "Visible"))
        self.show(False)
        wait_until(lambda: not self.session.display.visible_windows(FRAME_TITLE), 10, "the hidden main window")
        self.assertFalse(self.visible.Get(PREFIX + "Application", "Visible"))

    def test_add_window_opens_an_empty_window_and_other_types_nothing(self):
        browser = self.shown_browser()
        _, before = self.session.grab("automation-before-window.png")
        self.assertEqual(browser.AddWindow("DXF"), "/")
        time.sleep(1)
        self.assertEqual(self.session.grab("automation-no-window.png")[1], before, "no window opened")
        self.assertNotEqual(browser.AddWindow("JWC"), "/")
        time.sleep(1)
        self.assertNotEqual(self.session.grab("automation-empty-window.png")[1], before)

    def test_draw_property_with_a_stored_title_changes_the_background(self):
        browser = self.shown_browser()
        document = interface(self.client, browser.AddWindow("JWC"), PREFIX + "Document")
        time.sleep(1)
        black, _ = self.session.grab("automation-draw-property-before.png")
        self.assertEqual(document.DrawProperty("白地"), "/")
        time.sleep(1)
        white, _ = self.session.grab("automation-draw-property-white.png")
        # The drawing window fills a third of the screen or more.
        self.assertGreater(white_share(white), white_share(black) + 0.3)

    def test_view_file_shows_the_drawing_and_close_all_window_closes_it(self):
        browser = self.shown_browser()
        _, empty = self.session.grab("automation-view-file-before.png")
        path = browser.ViewFile(os.path.abspath(os.path.join(SAMPLES, "plan-a3.jwc")))
        self.assertTrue(path.startswith(ROOT + "/Document/"), path)
        time.sleep(1)
        black, shown = self.session.grab("automation-view-file.png")
        self.assertNotEqual(shown, empty, "the drawing shows")
        # The document of the file: a stored property set turns its background white.
        self.assertEqual(interface(self.client, path, PREFIX + "Document").DrawProperty("白地"), "/")
        time.sleep(1)
        white, _ = self.session.grab("automation-view-file-white.png")
        self.assertGreater(white_share(white), white_share(black) + 0.3)
        browser.CloseAllWindow()
        time.sleep(1)
        with self.assertRaises(dbus.DBusException) as raised:
            interface(self.client, path, PREFIX + "Document").DrawProperty("白地")
        self.assertEqual(raised.exception.get_dbus_name(), "org.freedesktop.DBus.Error.UnknownObject")
        self.assertLess(white_share(self.session.grab("automation-close-all-window.png")[0]), white_share(white) - 0.3)

    def test_a_file_that_cannot_be_read_says_why_and_answers_the_null_object(self):
        broken = os.path.join(self.session.home, "壊れた図面.jwc")
        with open(broken, "wb") as f:
            f.write(b"not a drawing at all")
        browser = self.session.gdbus_path(APPLICATION, "Application.Browser")
        call = self.session.gdbus(browser, "Browser.ViewFile", broken, background=True)
        box = self.session.display.wait_for_window("^TARVO$")
        self.session.grab("automation-view-file-not-a-drawing.png")
        self.assertIsNone(call.poll(), "the call waits for the message to close")
        self.session.display.keys(box, "Return")
        out, err = call.communicate(timeout=30)
        self.assertEqual(call.returncode, 0, err)
        self.assertEqual(out.strip(), "(objectpath '/',)")

    def test_a_file_that_does_not_exist_says_so_and_answers_the_null_object(self):
        missing = os.path.join(self.session.home, "無い図面.jwc")
        browser = self.session.gdbus_path(APPLICATION, "Application.Browser")
        call = self.session.gdbus(browser, "Browser.ViewFile", missing, background=True)
        box = self.session.display.wait_for_window("^TARVO$")
        self.session.grab("automation-view-file-missing.png")
        self.assertIsNone(call.poll(), "the call waits for the message to close")
        # The document's own message, which names the file.
        need("xclip")
        self.session.display.keys(box, "ctrl+c")
        time.sleep(0.5)
        copied = run("xclip", "-o", "-selection", "clipboard", env=dict(os.environ, DISPLAY=self.session.display.name))
        self.assertIn(missing, copied.stdout)
        self.session.display.keys(box, "Return")
        out, err = call.communicate(timeout=30)
        self.assertEqual(call.returncode, 0, err)
        self.assertEqual(out.strip(), "(objectpath '/',)")

    def test_an_unknown_title_shows_the_message_and_answers_when_it_closes(self):
        browser = self.session.gdbus_path(APPLICATION, "Application.Browser")
        document = self.session.gdbus_path(browser, "Browser.AddWindow", "JWC")
        call = self.session.gdbus(document, "Document.DrawProperty", "無い名前", background=True)
        box = self.session.display.wait_for_window("^TARVO$")
        self.session.grab("automation-draw-property-not-found.png")
        self.assertIsNone(call.poll(), "the call waits for the message to close")
        # Another call meanwhile waits too, and is answered after it.
        waiting = self.session.gdbus(APPLICATION, "org.freedesktop.DBus.Properties.Get", PREFIX + "Application",
                                     "Visible", background=True)
        time.sleep(0.5)
        self.assertIsNone(waiting.poll())
        self.session.display.keys(box, "Return")
        out, err = call.communicate(timeout=30)
        self.assertEqual(call.returncode, 0, err)
        self.assertEqual(out.strip(), "(objectpath '/',)")
        self.assertEqual(waiting.communicate(timeout=30)[0].strip(), "(<false>,)")
        self.assertIsNone(self.tarvo.poll(), "the hidden application goes on after its message closed")

    def test_a_call_waits_while_the_user_has_a_dialog_open(self):
        self.show(True)
        frame = self.session.display.wait_for_window(FRAME_TITLE)
        self.session.display.keys(frame, "alt+h", "a")  # the About box, from the Help menu
        about = self.session.display.wait_for_window("TARVO for Linux")
        call = self.session.gdbus(APPLICATION, "Application.Browser", background=True)
        time.sleep(1)
        self.assertIsNone(call.poll(), "the call waits for the user's dialog")
        self.session.display.keys(about, "Escape")
        out, err = call.communicate(timeout=30)
        self.assertEqual(out.strip(), "(objectpath '%s/Browser/1',)" % ROOT, err)

    def test_folder_browse_returns_the_chosen_folder_or_nothing(self):
        folder = os.path.join(self.session.home, "図面")
        os.makedirs(folder)
        browser = self.session.gdbus_path(APPLICATION, "Application.Browser")
        call = self.session.gdbus(browser, "Browser.FolderBrowse", "図面フォルダの選択", folder, background=True)
        picker = self.session.display.wait_for_window("図面フォルダの選択")
        self.session.grab("automation-folder-browse.png")
        self.session.display.keys(picker, "Escape")
        out, err = call.communicate(timeout=30)
        self.assertEqual(out.strip(), "('',)", err)
        call = self.session.gdbus(browser, "Browser.FolderBrowse", "図面フォルダの選択", folder, background=True)
        picker = self.session.display.wait_for_window("図面フォルダの選択")
        self.session.display.keys(picker, "Return")
        out, err = call.communicate(timeout=30)
        self.assertEqual(out.strip(), "('%s',)" % folder, err)

    def test_folder_browse_with_an_empty_start_folder_chooses_nothing(self):
        browser = self.session.gdbus_path(APPLICATION, "Application.Browser")
        call = self.session.gdbus(browser, "Browser.FolderBrowse", "図面フォルダの選択", "", background=True)
        picker = self.session.display.wait_for_window("図面フォルダの選択")
        time.sleep(0.5)
        self.session.grab("automation-folder-browse-nothing-chosen.png")
        # With no folder chosen there is nothing to accept: the picker stays
        # (and says that no folder is given).
        self.session.display.keys(picker, "Return")
        time.sleep(1)
        self.assertIsNone(call.poll(), "no folder was chosen")
        self.session.grab("automation-folder-browse-nothing-to-choose.png")
        # Escape closes what is on top, the picker's note and then the picker.
        deadline = time.monotonic() + 30
        while call.poll() is None and time.monotonic() < deadline:
            windows = self.session.display.visible_windows("図面フォルダの選択")
            if windows:
                self.session.display.keys(windows[-1], "Escape")
            time.sleep(0.5)
        out, err = call.communicate(timeout=30)
        self.assertEqual(out.strip(), "('',)", err)


class UserWindowTest(SessionTest):
    display = True

    def test_a_window_a_client_hid_comes_back_when_the_clients_are_gone(self):
        user = self.session.start(automation=False)
        self.session.display.wait_for_window(FRAME_TITLE)
        client = self.session.client()
        properties(client, APPLICATION).Set(PREFIX + "Application", "Visible", False)
        wait_until(lambda: not self.session.display.visible_windows(FRAME_TITLE), 10, "the hidden main window")
        client.close()
        # The user started it: it neither ends nor stays out of reach.
        self.session.display.wait_for_window(FRAME_TITLE, 30)
        self.assertIsNone(user.poll())


class PrintTest(SessionTest):
    def test_the_active_window_prints_into_the_pdf_printer(self):
        need("pdfinfo")
        # The user's own window with a drawing, driven by another program.
        self.session.start(automation=False, files=[os.path.join(SAMPLES, "plan-a3.jwc")])
        pdf = os.path.join(self.session.home, "Documents", "plan-a3.pdf")
        self.assertEqual(self.session.printed_files(), [])
        result = self.session.gdbus(APPLICATION, "Application.ActiveWindowPrintOut")
        self.assertEqual(result.returncode, 0, result.stderr)
        # The job has been written when the call answers.
        info = run("pdfinfo", pdf)
        self.assertEqual(info.returncode, 0, info.stderr)
        self.assertRegex(info.stdout, r"Pages:\s+1\n")
        self.assertRegex(info.stdout, r"Page size:\s+1191 x 842 pts \(A3\)")  # landscape
        # A printer object's fields are the paper of the next job.
        client = self.session.client()
        printer = properties(client, interface(client, APPLICATION, PREFIX + "Application").PrintDevice())
        printer.Set(PREFIX + "PrintDevice", "PaperSize", dbus.Int16(9))
        printer.Set(PREFIX + "PrintDevice", "Orientation", dbus.Int16(1))
        os.remove(pdf)
        interface(client, APPLICATION, PREFIX + "Application").ActiveWindowPrintOut()
        self.assertRegex(run("pdfinfo", pdf).stdout, r"Page size:\s+595 x 842 pts \(A4\)")

    def test_a_window_without_a_drawing_prints_nothing_and_says_so(self):
        self.session.start()
        browser = self.session.gdbus_path(APPLICATION, "Application.Browser")
        self.session.gdbus_path(browser, "Browser.AddWindow", "JWC")
        result = self.session.gdbus(APPLICATION, "Application.ActiveWindowPrintOut")
        self.assertIn("com.quorvik.Tarvo.Error.NoActiveWindow", result.stderr)
        self.assertIn("The active window holds no drawing to print", result.stderr)
        self.assertEqual(self.session.printed_files(), [])


class PrinterSetupTest(SessionTest):
    display = True

    def test_setup_dialog_answers_when_the_printer_dialog_closes(self):
        self.session.start()
        printer = self.session.gdbus_path(APPLICATION, "Application.PrintDevice")
        call = self.session.gdbus(printer, "PrintDevice.SetupDialog", background=True)
        dialog = self.session.display.wait_for_window("プリンタの設定")
        self.session.grab("automation-printer-setup.png")
        self.assertIsNone(call.poll())
        self.session.display.keys(dialog, "Escape")
        out, err = call.communicate(timeout=30)
        self.assertEqual(call.returncode, 0, err)
        self.assertEqual(out.strip(), "()")


class ActivationTest(unittest.TestCase):
    def test_a_call_starts_the_installed_program_through_its_activation_file(self):
        need("cmake")
        with tempfile.TemporaryDirectory() as tmp:
            # A prefix with a blank: the activation file must quote the program's path.
            prefix = os.path.join(tmp, "install root", "usr")
            result = run("cmake", "--install", BUILD, "--prefix", prefix)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            session = Session(bus_env={"XDG_DATA_DIRS": os.path.join(prefix, "share")})
            self.addCleanup(session.close)
            result = session.gdbus(APPLICATION, "Application.Browser")
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout.strip(), "(objectpath '%s/Browser/1',)" % ROOT)
            quit = run(CLI, "remote", "quit", env=session.env)
            self.assertEqual(quit.returncode, 0, quit.stderr)
            # Nothing answers for the name any more.
            client = session.client()
            wait_until(lambda: not client.name_has_owner(NAME), 30, "the end of the activated program")
            # tarvo-cli starts it again the same way: a new program, whose first document is number 1.
            view = run(CLI, "remote", "view", os.path.abspath(os.path.join(SAMPLES, "plan-a3.jwc")), env=session.env)
            self.assertEqual(view.returncode, 0, view.stderr)
            self.assertEqual(view.stdout.strip(), ROOT + "/Document/1")
            self.assertEqual(run(CLI, "remote", "quit", env=session.env).returncode, 0)


class RemoteCommandTest(SessionTest):
    def test_without_a_bus_or_with_bad_arguments_it_says_why(self):
        env = {k: v for k, v in self.session.env.items() if k != "DBUS_SESSION_BUS_ADDRESS"}
        result = run(CLI, "remote", "quit", env=env)
        self.assertEqual(result.returncode, 1)
        self.assertIn("tarvo-cli remote: no session bus", result.stderr)
        for args, text in ((["remote"], "names no command"), (["remote", "open", "x"], "unknown command open"),
                           (["remote", "view"], "view takes FILE"),
                           (["remote", "draw-property", "白地"], "draw-property takes TITLE DOCUMENT")):
            result = run(CLI, *args, env=self.session.env)
            self.assertEqual(result.returncode, 2, args)
            self.assertIn(text, result.stderr)

    def test_a_script_views_a_file_applies_a_property_set_and_closes_all(self):
        # Objects kept for the script's next command longer than the one second of the other tests.
        self.session = Session(settings=SETTINGS.replace("ReleaseSeconds=1", "ReleaseSeconds=60"))
        self.addCleanup(self.session.close)
        self.session.start()
        plan = os.path.abspath(os.path.join(SAMPLES, "plan-a3.jwc"))
        view = run(CLI, "remote", "view", plan, env=self.session.env)
        self.assertEqual(view.returncode, 0, view.stderr)
        document = view.stdout.strip()
        self.assertRegex(document, "^" + ROOT + "/Document/[0-9]+$")
        applied = run(CLI, "remote", "draw-property", "白地", document, env=self.session.env)
        self.assertEqual(applied.returncode, 0, applied.stderr)
        # A file instead of a document object is viewed first.
        self.assertEqual(run(CLI, "remote", "draw-property", "白地", plan, env=self.session.env).returncode, 0)
        closed = run(CLI, "remote", "close-all", env=self.session.env)
        self.assertEqual(closed.returncode, 0, closed.stderr)
        gone = self.session.gdbus(document, "Document.CloseWindow")
        self.assertIn("org.freedesktop.DBus.Error.UnknownObject", gone.stderr)
        missing = run(CLI, "remote", "view", os.path.join(self.session.home, "none.jwc"), env=self.session.env)
        self.assertEqual(missing.returncode, 1)
        self.assertIn("No such file: " + os.path.join(self.session.home, "none.jwc"), missing.stderr)

    def test_print_active_without_a_drawing_window_fails_with_the_reason(self):
        self.session.start()
        result = run(CLI, "remote", "print-active", env=self.session.env)
        self.assertEqual(result.returncode, 1)
        self.assertIn("There is no active drawing window to print", result.stderr)

    def test_without_an_activation_file_it_says_that_tarvo_could_not_start(self):
        result = run(CLI, "remote", "print-active", env=self.session.env)
        self.assertEqual(result.returncode, 1)
        self.assertIn("TARVO is not running and could not be started", result.stderr)


if __name__ == "__main__":
    unittest.main()
