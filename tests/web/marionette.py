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
        self.process = subprocess.Popen(
            [binary, "--marionette", "--headless", "--no-remote", "--profile", str(self.profile),
             f"--width={width}", f"--height={height}", "about:blank"],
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
