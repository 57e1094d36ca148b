"""A CUPS server of the tests' own: cupsd on a configuration, spool and socket
in a temporary folder, with two queues:
  tarvo-pdf    cups-pdf with its driver description (PPD), A3 by default, the
               server's default queue; its PDFs land in the folder;
  tarvo-plain  a queue without a PPD (as driverless and raw queues are),
               whose default paper is A3 only because the scheduler says so.
The scheduler keeps every job's document and attributes in its spool, so that
a test reads back the very PDF a queue got and the options it was sent with.
The system's configuration, spool and printers are not touched: cupsd runs in
a mount namespace of its own, in which the folder's cups-pdf.conf is bound
over /etc/cups (where cups-pdf looks for it), for that process alone.

Used as a module (PrivateCups) by the Python tests, and as a program by the
C++ tests:
    private_cups.py start DIR    prints the socket path once the queues are ready
    private_cups.py reset DIR    both queues enabled, accepting and empty, no PDFs
    private_cups.py stop DIR
When cupsd cannot start here, start prints the reason and exits 77."""
import glob
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import time

QUEUE = "tarvo-pdf"
PLAIN_QUEUE = "tarvo-plain"
PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"
SKIP = 77


def ipp_attributes(message):
    """The attributes of an IPP message (the scheduler's control files are
    ones): name -> values. Integers and enumerations are numbers, text and
    keywords strings; a collection's members are left out."""
    attributes, name, i, depth = {}, None, 8, 0
    while i < len(message):
        tag = message[i]
        i += 1
        if tag == 0x03:  # end of the attributes
            break
        if tag < 0x10:  # the start of a group
            continue
        length = struct.unpack(">H", message[i:i + 2])[0]
        new_name = message[i + 2:i + 2 + length].decode("utf-8", "replace")
        i += 2 + length
        size = struct.unpack(">H", message[i:i + 2])[0]
        value = message[i + 2:i + 2 + size]
        i += 2 + size
        if tag == 0x34:  # a collection begins
            depth += 1
        elif tag == 0x37:
            depth -= 1
        if depth > 0 or tag in (0x34, 0x37, 0x4A):
            continue
        if new_name:
            name = new_name
        if tag in (0x21, 0x23):  # integer, enum
            attributes.setdefault(name, []).append(struct.unpack(">i", value)[0])
        elif tag >= 0x40:
            attributes.setdefault(name, []).append(value.decode("utf-8", "replace"))
    return attributes


class CupsUnavailable(Exception):
    """cupsd or the queue could not be set up; the message says why."""


def _write(path, text):
    with open(path, "w") as f:
        f.write(text)


class PrivateCups:
    def __init__(self, folder):
        self.folder = os.path.abspath(folder)
        self.socket = os.path.join(self.folder, "cups.sock")
        self.output = os.path.join(self.folder, "pdf")
        self.pid_file = os.path.join(self.folder, "cupsd.pid")
        self.process = None  # when this object started it

    def environment(self):
        """The environment that sends CUPS clients (lp, Qt) to this server."""
        return dict(os.environ, CUPS_SERVER=self.socket)

    def start(self):
        for tool in ("cupsd", "lpadmin", "unshare", "mount"):
            if shutil.which(tool) is None and not os.path.exists("/usr/sbin/" + tool):
                raise CupsUnavailable(tool + " is not installed (scripts/install-deps installs cups)")
        if not os.path.exists(PPD) or not os.path.exists("/usr/lib/cups/backend/cups-pdf"):
            raise CupsUnavailable("printer-driver-cups-pdf is not installed")
        if os.geteuid() != 0:
            raise CupsUnavailable("a private cupsd with cups-pdf needs root (cups-pdf runs as root)")
        f = self.folder
        # The filters run as lp: every folder above this one must let them through.
        parent = os.path.dirname(f)
        while parent != os.path.dirname(parent):
            if os.path.isdir(parent) and not os.stat(parent).st_mode & 0o001:
                raise CupsUnavailable(parent + " must be searchable by all (mode o+x) for the print filters")
            parent = os.path.dirname(parent)
        for sub in ("etc", "cups-pdf-etc", "spool/tmp", "cache", "log", "state", "pdf"):
            os.makedirs(os.path.join(f, sub), exist_ok=True)
        _write(os.path.join(f, "etc/cupsd.conf"), f"""Listen {self.socket}
LogLevel warn
PreserveJobFiles Yes
DirtyCleanInterval 0
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
""")
        _write(os.path.join(f, "etc/cups-files.conf"), f"""ServerRoot {f}/etc
StateDir {f}/state
CacheDir {f}/cache
RequestRoot {f}/spool
TempDir {f}/spool/tmp
AccessLog {f}/log/access_log
ErrorLog {f}/log/error_log
PageLog {f}/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
Sandboxing Relaxed
""")
        _write(os.path.join(f, "cups-pdf-etc/cups-pdf.conf"),
               f"Out {self.output}\nAnonDirName {self.output}\nLabel 0\nGrp root\n")
        # The filters run as lp and must reach the spool and the output.
        for root, dirs, _ in os.walk(f):
            for d in dirs:
                os.chmod(os.path.join(root, d), 0o777)
        os.chmod(f, 0o777)
        script = ('mount --bind "$1/cups-pdf-etc" /etc/cups && '
                  'exec cupsd -f -c "$1/etc/cupsd.conf" -s "$1/etc/cups-files.conf"')
        with open(os.path.join(f, "log/cupsd.out"), "w") as log:
            try:
                process = subprocess.Popen(["unshare", "-m", "--propagation", "private", "sh", "-c", script, "sh", f],
                                           stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
            except OSError as e:
                raise CupsUnavailable("cupsd could not be started: %s" % e)
        self.process = process
        _write(self.pid_file, str(process.pid))
        deadline = time.monotonic() + 20
        while not os.path.exists(self.socket):
            if process.poll() is not None or time.monotonic() > deadline:
                self.stop()
                with open(os.path.join(f, "log/cupsd.out")) as out:
                    raise CupsUnavailable("cupsd did not start: " + out.read().strip()[-400:])
            time.sleep(0.1)
        for queue in (["-p", QUEUE, "-E", "-v", "cups-pdf:/", "-P", PPD, "-o", "PageSize=A3"],
                      ["-p", PLAIN_QUEUE, "-E", "-v", "cups-pdf:/", "-o", "media-default=iso_a3_297x420mm"],
                      ["-d", QUEUE]):
            added = subprocess.run(["lpadmin"] + queue, env=self.environment(), capture_output=True, text=True)
            if added.returncode != 0:
                self.stop()
                raise CupsUnavailable("the queues could not be set up: " + added.stderr.strip())
        return self

    def reset(self):
        """Both queues enabled, accepting jobs and without jobs; no PDFs left."""
        env = self.environment()
        for queue in (QUEUE, PLAIN_QUEUE):
            for tool in ("cupsenable", "cupsaccept"):
                subprocess.run([tool, queue], env=env, capture_output=True)
        subprocess.run(["cancel", "-a", "-x"], env=env, capture_output=True)
        for pdf in glob.glob(os.path.join(self.output, "*.pdf")):
            os.remove(pdf)

    def jobs(self, queue=QUEUE):
        """The ids of the queue's jobs so far, in order, finished or not."""
        listed = subprocess.run(["lpstat", "-W", "all", "-o", queue], env=self.environment(), capture_output=True,
                                text=True).stdout
        return sorted(int(m) for m in re.findall(r"^%s-(\d+)" % re.escape(queue), listed, re.M))

    def wait_for_jobs(self, queue, count, seconds=60):
        """The ids of the queue's jobs once count of them are done."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            pending = subprocess.run(["lpstat", "-o", queue], env=self.environment(), capture_output=True, text=True)
            if len(self.jobs(queue)) >= count and not pending.stdout.strip():
                break
            time.sleep(0.2)
        return self.jobs(queue)

    def document(self, job):
        """The document of a job as the queue got it (the scheduler keeps it)."""
        return os.path.join(self.folder, "spool", "d%05d-001" % job)

    def job_attributes(self, job):
        """The attributes a job was created with, read from the scheduler's
        control file: name -> list of values (text, or integers for integers
        and enumerations)."""
        with open(os.path.join(self.folder, "spool", "c%05d" % job), "rb") as f:
            return ipp_attributes(f.read())

    def pdfs(self):
        """The PDFs cups-pdf wrote for tarvo-pdf's jobs ("TITLE-job_N.pdf")."""
        return sorted(glob.glob(os.path.join(self.output, "*job_*.pdf")), key=os.path.getmtime)

    def wait_for_pdfs(self, count, seconds=60):
        """The queue's PDFs once count of them are complete (the job list empty)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            jobs = subprocess.run(["lpstat", "-o", QUEUE], env=self.environment(), capture_output=True, text=True)
            if len(self.pdfs()) >= count and not jobs.stdout.strip():
                return self.pdfs()
            time.sleep(0.2)
        return self.pdfs()

    def stop(self):
        try:
            with open(self.pid_file) as f:
                pid = int(f.read())
        except (OSError, ValueError):
            return
        try:
            os.killpg(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        if self.process is not None:
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(pid, signal.SIGKILL)
                self.process.wait()
            self.process = None
        for _ in range(100):
            try:  # reaps a child of this process; another's is only watched
                if os.waitpid(pid, os.WNOHANG) != (0, 0):
                    break
            except ChildProcessError:
                try:
                    os.kill(pid, 0)
                except ProcessLookupError:
                    break
            time.sleep(0.1)
        os.remove(self.pid_file)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


def start_for_tests(folder):
    """A started server in folder, and None; or a server not started and the
    reason, for the tests to skip with."""
    cups = PrivateCups(folder)
    try:
        cups.start()
        return cups, None
    except CupsUnavailable as e:
        return cups, str(e)


def main(argv):
    if len(argv) != 3 or argv[1] not in ("start", "reset", "stop"):
        print("usage: private_cups.py start|reset|stop DIR", file=sys.stderr)
        return 2
    cups = PrivateCups(argv[2])
    if argv[1] == "stop":
        cups.stop()
        return 0
    if argv[1] == "reset":
        cups.reset()
        return 0
    try:
        cups.start()
    except CupsUnavailable as e:
        print(e)
        return SKIP
    print(cups.socket)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
