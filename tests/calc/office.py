"""A real headless LibreOffice for the tests of the Calc extension, reached over UNO.

Each Office runs in a fresh user profile of its own under the test's work folder. As
root, LibreOffice and unopkg run as an ordinary user (unopkg refuses to install for
a user as root, and an office is not run as root): nobody, through setpriv, in a
work folder that user owns. Where that cannot be done the test is skipped with the
reason (exit status 77).

The office listens on a local TCP port rather than a named pipe, since a pipe's name
belongs to the user who makes it, and this process may be another.
"""

import contextlib
import os
import shutil
import signal
import socket
import subprocess
import sys
import time

import uno  # Debian's python3-uno, for /usr/bin/python3
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.lang import DisposedException

SKIP = 77
# Bounds for a hang, not measures of speed.
START_BOUND = 120
CLOSE_BOUND = 60
NOBODY = 65534


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


def prop(name, value):
    item = PropertyValue()
    item.Name = name
    item.Value = value
    return item


def as_office_user():
    """The command prefix that runs a program as the office's user."""
    if os.getuid() != 0:
        return []
    if shutil.which("setpriv") is None:
        skip("running as root, and setpriv (util-linux) is missing to run LibreOffice as nobody")
    return ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]


def work_folder(path):
    """A fresh folder, owned by the office's user."""
    path = os.path.abspath(path)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(os.path.join(path, "home"))
    if os.getuid() == 0:
        for folder, _, files in os.walk(path):
            os.chown(folder, NOBODY, NOBODY)
            for name in files:
                os.chown(os.path.join(folder, name), NOBODY, NOBODY)
        # Every folder above must let that user through.
        check = subprocess.run(as_office_user() + ["test", "-w", path], check=False)
        if check.returncode != 0:
            skip(f"nobody cannot reach {path}: a folder above it is closed to other users")
    return path


def end_group(process):
    """Ends `process` and what it started, its session's process group."""
    with contextlib.suppress(ProcessLookupError, PermissionError):
        os.killpg(process.pid, signal.SIGKILL)
    process.wait()


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Office:
    """soffice --headless in the profile `folder`/profile, as the office's user.

    `environment` adds bootstrap variables (-env:NAME=VALUE), such as where the
    shared and bundled extensions are; `language` sets the interface's language,
    English unless told, whatever the locale the tests run in.
    """

    def __init__(self, folder, environment=(), language="en-US"):
        if shutil.which("soffice") is None:
            skip("LibreOffice (soffice) is not installed; scripts/install-deps installs it")
        self.folder = folder
        self.profile = "file://" + os.path.join(folder, "profile")
        self.environment = [f"-env:UserInstallation={self.profile}"]
        self.environment += [f"-env:{name}={value}" for name, value in environment]
        self.language = language
        self.process = None
        self.context = None
        self.desktop = None

    def run(self, command):
        """A LibreOffice program (unopkg, soffice) as the office's user, in its profile;
        on a hang, it and every process it started are ended."""
        env = dict(os.environ, HOME=os.path.join(self.folder, "home"))
        process = subprocess.Popen(as_office_user() + command + self.environment, env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                   start_new_session=True)
        try:
            stdout, stderr = process.communicate(timeout=START_BOUND)
        except subprocess.TimeoutExpired:
            end_group(process)
            raise AssertionError(f"{' '.join(command)} did not end in {START_BOUND} s")
        return subprocess.CompletedProcess(process.args, process.returncode, stdout, stderr)

    def unopkg(self, *arguments):
        done = self.run(["unopkg", *arguments])
        if done.returncode != 0:
            raise AssertionError(f"unopkg {' '.join(arguments)}: {done.returncode}\n"
                                 f"{done.stdout}{done.stderr}")
        return done.stdout

    def initialise(self):
        """Makes the profile, as the first start of an office does."""
        self.run(["soffice", "--headless", "--norestore", "--terminate_after_init"])
        self.set_language(self.language)

    def set_language(self, language):
        self.configure("/org.openoffice.Office.Linguistic/General", "UILocale", language)

    def configure(self, path, name, value):
        """Sets a configuration item in the profile, as Tools > Options would."""
        settings = os.path.join(self.folder, "profile", "user", "registrymodifications.xcu")
        with open(settings, encoding="utf-8") as file:
            text = file.read()
        item = (f'<item oor:path="{path}"><prop oor:name="{name}" oor:op="fuse">'
                f'<value>{value}</value></prop></item>\n')
        with open(settings, "w", encoding="utf-8") as file:
            file.write(text.replace("</oor:items>", item + "</oor:items>"))

    def __enter__(self):
        if not os.path.isdir(os.path.join(self.folder, "profile", "user")):
            self.initialise()
        # An office that finds its extensions changed starts again once (soffice's
        # wrapper restarts it); this start lets it, so that the next stays.
        self.run(["soffice", "--headless", "--norestore", "--terminate_after_init"])
        port = free_port()
        env = dict(os.environ, HOME=os.path.join(self.folder, "home"))
        self.process = subprocess.Popen(
            as_office_user() + ["soffice", "--headless", "--norestore", "--nologo", "--nodefault",
                                f"--accept=socket,host=127.0.0.1,port={port};urp;"] +
            self.environment, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        end = time.monotonic() + START_BOUND
        while True:
            try:
                self.context = resolver.resolve(
                    f"uno:socket,host=127.0.0.1,port={port};urp;StarOffice.ComponentContext")
                break
            except NoConnectException:
                if self.process.poll() is not None or time.monotonic() > end:
                    status = self.process.poll()
                    end_group(self.process)
                    raise AssertionError(f"LibreOffice did not start (status {status})")
                time.sleep(0.1)
        self.desktop = self.create("com.sun.star.frame.Desktop")
        return self

    def __exit__(self, *_):
        with contextlib.suppress(DisposedException, RuntimeError, Exception):
            self.desktop.terminate()
        try:
            self.process.wait(CLOSE_BOUND)
        except subprocess.TimeoutExpired:
            pass
        # soffice's wrapper may leave the office behind it: its whole session goes.
        end_group(self.process)

    def create(self, service):
        return self.context.ServiceManager.createInstanceWithContext(service, self.context)

    def new_sheet(self):
        return self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0,
                                                 (prop("Hidden", True),))

    def open(self, path):
        return self.desktop.loadComponentFromURL("file://" + path, "_blank", 0,
                                                 (prop("Hidden", True),))

    def function_descriptions(self, prefix="BAHT"):
        """Each function whose name starts with `prefix`, as the Function Wizard lists it:
        {name: (description, [(argument, its description, optional)])}."""
        listed = self.create("com.sun.star.sheet.FunctionDescriptions")
        found = {}
        for name in listed.ElementNames:
            if name.startswith(prefix):
                values = {p.Name: p.Value for p in listed.getByName(name)}
                found[name] = (values["Description"],
                               [(a.Name, a.Description, a.IsOptional) for a in values["Arguments"]])
        return found


# Comma-separated, double quotes, UTF-8 (76), from line 1, US English numbers (1033),
# and the twelfth option: formulas evaluated, not taken as text.
CSV_WITH_FORMULAS = "44,34,76,1,,1033,false,false,false,false,false,true"


def open_csv(calc, path):
    """A CSV file of values and formulas, loaded: far faster than entering them cell by
    cell over UNO."""
    return calc.desktop.loadComponentFromURL(
        "file://" + path, "_blank", 0,
        (prop("Hidden", True), prop("FilterName", "Text - txt - csv (StarCalc)"),
         prop("FilterOptions", CSV_WITH_FORMULAS)))


def save(document, path):
    document.storeToURL("file://" + path, (prop("FilterName", "calc8"),))


def install_per_user(office, oxt):
    """Installs the .oxt for the office's user, as Tools > Extensions does."""
    copy = os.path.join(office.folder, os.path.basename(oxt))
    shutil.copyfile(oxt, copy)
    if os.getuid() == 0:
        os.chown(copy, NOBODY, NOBODY)
    office.initialise()
    office.unopkg("add", copy)
    return copy
