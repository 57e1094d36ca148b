"""What one client may ask of TARVO over the bus without freezing it for the
user and every other client: texts longer than their fields are refused at
once with an error naming the limit, and the drawing windows clients open
are capped by a setting. The program runs on a session bus of the test's own
(see automation_test)."""
import os
import unittest

from automation_test import APPLICATION, PREFIX, SETTINGS, Session, interface

try:
    import dbus
except ImportError:  # Session says so
    dbus = None

# A call that is refused at once answers well within this; one whose text is
# shown or compared first would keep the program busy for minutes.
ANSWER_SECONDS = 30


class LimitsTest(unittest.TestCase):
    def start(self, settings=SETTINGS):
        self.session = Session(settings=settings)
        self.addCleanup(self.session.close)
        self.tarvo = self.session.start()
        self.client = self.session.client()
        application = interface(self.client, APPLICATION, PREFIX + "Application")
        self.browser = interface(self.client, application.Browser(), PREFIX + "Browser")

    def refusal(self, call, *args):
        with self.assertRaises(dbus.exceptions.DBusException) as raised:
            call(*args, timeout=ANSWER_SECONDS)
        return raised.exception

    def test_texts_longer_than_their_fields_are_refused_naming_the_limit(self):
        self.start()
        huge = "a" * (10 << 20)
        document = interface(self.client, self.browser.AddWindow("JWC"), PREFIX + "Document")
        cases = [(document.DrawProperty, [huge], "a draw property set's title has at most 255 characters"),
                 (document.DrawProperty, ["表" * 256], "the text is 256 characters long"),
                 (self.browser.ViewFile, ["/" + huge], "a path has at most 4095 bytes"),
                 (self.browser.FolderBrowse, [huge, ""], "the folder picker's title has at most 255 characters"),
                 (self.browser.FolderBrowse, ["", "/" + huge], "a path has at most 4095 bytes")]
        for call, args, text in cases:
            with self.subTest(text):
                error = self.refusal(call, *args)
                self.assertEqual(error.get_dbus_name(), "org.freedesktop.DBus.Error.LimitsExceeded")
                self.assertIn(text, error.get_dbus_message())
        # A title of the longest length is looked up as any other: the stored one applies.
        self.assertEqual(document.DrawProperty("白地", timeout=ANSWER_SECONDS), "/")
        # A path of the longest length opens the drawing it names.
        plan = os.path.abspath(os.path.join(os.environ.get("TARVO_SAMPLES", "samples"), "plan-a3.jwc"))
        longest = "/." * ((4095 - len(plan)) // 2) + plan
        longest = "/" * (4095 - len(longest)) + longest
        self.assertEqual(len(longest.encode()), 4095)
        self.assertNotEqual(self.browser.ViewFile(longest, timeout=ANSWER_SECONDS), "/")
        self.assertIsNone(self.tarvo.poll())

    def test_the_windows_clients_open_are_capped_by_the_setting(self):
        self.start(SETTINGS + "MostWindows=4\n")
        documents = []
        for _ in range(10):
            try:
                documents.append(self.browser.AddWindow("JWC", timeout=ANSWER_SECONDS))
            except dbus.exceptions.DBusException as error:
                refused = error
                break
        else:
            self.fail("ten windows opened past a limit of four")
        self.assertLessEqual(len(documents), 4)
        self.assertEqual(refused.get_dbus_name(), "com.quorvik.Tarvo.Error.TooManyWindows")
        self.assertIn("4 drawing windows open", refused.get_dbus_message())
        self.assertIn("[Automation] MostWindows", refused.get_dbus_message())
        plan = os.path.join(os.environ.get("TARVO_SAMPLES", "samples"), "plan-a3.jwc")
        self.assertEqual(self.refusal(self.browser.ViewFile, os.path.abspath(plan)).get_dbus_name(),
                         "com.quorvik.Tarvo.Error.TooManyWindows")
        # A window closed makes room for one more.
        interface(self.client, documents[-1], PREFIX + "Document").CloseWindow(timeout=ANSWER_SECONDS)
        self.assertNotEqual(self.browser.AddWindow("JWC", timeout=ANSWER_SECONDS), "/")


if __name__ == "__main__":
    unittest.main()
