"""A small client of Firefox's Marionette protocol, which Debian's firefox-esr speaks without geckodriver:
WebDriver's commands as JSON over TCP. Each message is its length in bytes, a colon and a JSON array:
[0, id, "WebDriver:Command", parameters] asks, [1, id, error, result] answers; the server greets a new
connection with one JSON object first."""

import json
import os
import pathlib
import shutil
import socket
import subprocess
import tempfile
import time

# How WebDriver names an element in the values it hands over and takes.
ELEMENT = "element-6066-11e4-a52e-4f735466cecf"


class MarionetteError(Exception):
    pass


def _free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Firefox:
    """One headless firefox-esr with a fresh profile, driven through Marionette on a port of its own."""

    def __init__(self, binary="/usr/bin/firefox-esr", width=1366, height=768, patience=30.0):
        self.profile = pathlib.Path(tempfile.mkdtemp(prefix="trasol-firefox-"))
        port = _free_port()
        (self.profile / "user.js").write_text(
            f'user_pref("marionette.port", {port});\n'
            'user_pref("browser.shell.checkDefaultBrowser", false);\n'
            'user_pref("datareporting.policy.dataSubmissionEnabled", false);\n'
            'user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);\n'
            'user_pref("app.update.disabledForTesting", true);\n'
            'user_pref("browser.startup.homepage_override.mstone", "ignore");\n')
        # System access lets a test ask the content processes to collect their garbage (collect_garbage).
        self.process = subprocess.Popen(
            [binary, "--marionette", "-remote-allow-system-access", "--headless", "--no-remote", "--profile",
             str(self.profile), f"--width={width}", f"--height={height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=dict(os.environ, MOZ_HEADLESS="1"))
        self.last_id = 0
        self.connection = None
        try:
            self._connect(port, patience)
            self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": True}}})
        except BaseException:
            self.quit()
            raise

    def _connect(self, port, patience):
        deadline = time.monotonic() + patience
        while True:
            try:
                self.connection = socket.create_connection(("127.0.0.1", port), timeout=patience)
                break
            except OSError:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise MarionetteError("firefox-esr took no Marionette connection")
                time.sleep(0.1)
        self.buffer = b""
        self._receive()  # the greeting

    def _receive(self):
        while b":" not in self.buffer:
            self._read()
        length, rest = self.buffer.split(b":", 1)
        while len(rest) < int(length):
            self.buffer = length + b":" + rest
            self._read()
            length, rest = self.buffer.split(b":", 1)
        self.buffer = rest[int(length):]
        return json.loads(rest[:int(length)])

    def _read(self):
        chunk = self.connection.recv(1 << 16)
        if not chunk:
            raise MarionetteError("firefox-esr closed the Marionette connection")
        self.buffer += chunk

    def command(self, name, parameters=None):
        """The value a WebDriver command answers with (its result's "value" where it has one)."""
        self.last_id += 1
        data = json.dumps([0, self.last_id, name, parameters or {}]).encode()
        self.connection.sendall(str(len(data)).encode() + b":" + data)
        while True:
            answer = self._receive()
            if answer[0] == 1 and answer[1] == self.last_id:
                break
        _, _, error, result = answer
        if error:
            raise MarionetteError(f"{name}: {error.get('error')}: {error.get('message')}")
        return result.get("value", result) if isinstance(result, dict) else result

    def collect_garbage(self, settle=0.5):
        """Asks every content process to collect its garbage and cycles and to give back the memory it can,
        as about:memory's buttons do, three times, `settle` seconds apart: the requests are answered as
        each process gets to them."""
        self.command("Marionette:SetContext", {"value": "chrome"})
        try:
            for _ in range(3):
                self.command("WebDriver:ExecuteScript", {"script": """
                    for (const request of ['child-gc-request', 'child-cc-request', 'child-mmu-request'])
                      Services.obs.notifyObservers(null, request);""", "args": []})
                time.sleep(settle)
        finally:
            self.command("Marionette:SetContext", {"value": "content"})

    def largest_content_process_memory(self):
        """The resident memory, in bytes, of the largest of the web content processes this Firefox started
        (its descendants that show pages: "-contentproc … tab"), as /proc has it: the process of the page
        in use, beside which stand only the small ones Firefox starts ahead."""
        parents = {}
        for entry in pathlib.Path("/proc").iterdir():
            if entry.name.isdigit():
                try:
                    parents[int(entry.name)] = int((entry / "stat").read_text().rsplit(")", 1)[1].split()[1])
                except (OSError, ValueError, IndexError):
                    pass
        descendants, found = {self.process.pid}, True
        while found:
            found = False
            for pid, parent in parents.items():
                if parent in descendants and pid not in descendants:
                    descendants.add(pid)
                    found = True
        sizes = [0]
        for pid in descendants:
            try:
                # A process the fork server made has its arguments in one string, split by spaces.
                arguments = pathlib.Path(f"/proc/{pid}/cmdline").read_bytes().replace(b"\0", b" ").split()
                if b"-contentproc" not in arguments or arguments[-1] != b"tab":
                    continue
                status = pathlib.Path(f"/proc/{pid}/status").read_text()
            except OSError:
                continue
            sizes += [int(line.split()[1]) * 1024 for line in status.splitlines() if line.startswith("VmRSS:")]
        return max(sizes)

    def quit(self):
        if self.connection is not None:
            try:
                self.command("Marionette:Quit")
            except (OSError, MarionetteError):
                pass
            self.connection.close()
            self.connection = None
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
