"""Random input to the browser edition for a while, from a seed: clicks on the controls of the window on
top, single and in fast bursts, keys, random strings typed into its fields (digits, signs, commas,
exponents, long and Polish text), entries of its window menu, drags across what it draws (on and off the
drawing), line files and other files dropped on it, windows closed by their close boxes, the file-name box
answered or cancelled; the page's print dialog is counted, not opened (and the headless browser closes
its file chooser at once). It fails on a message in the browser's console
at error level, a page that shows no window while the program runs, or a page that does not come round
its event loop within 5 s. The seed comes first in its output, so that a failure replays:

    monkey.py SECONDS [SEED]

TRASOL_PAGE names the page (TRASOL_REFERENCE, which the tests' page module reads, may name any folder).
"""

import collections
import os
import pathlib
import random
import sys
import time

import urllib3
from selenium.common.exceptions import (ElementClickInterceptedException, ElementNotInteractableException,
                                        MoveTargetOutOfBoundsException, StaleElementReferenceException,
                                        TimeoutException)
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.remote.remote_connection import RemoteConnection

from trasol_page import FILE_NAME_BOX, FILE_NAME_FIELD, Page

# Seconds the page may take to come round its event loop once, or to take in one action: TRASOL_PATIENCE_FACTOR
# times 5.
ROUND_TRIP = 5 * float(os.environ.get("TRASOL_PATIENCE_FACTOR", "1"))

KEYS = [Keys.TAB, Keys.SHIFT + Keys.TAB, Keys.ENTER, Keys.CONTROL + Keys.ENTER, Keys.ESCAPE, Keys.SPACE,
        Keys.BACKSPACE, Keys.DELETE, Keys.ARROW_LEFT, Keys.ARROW_RIGHT, Keys.ARROW_UP, Keys.ARROW_DOWN,
        Keys.HOME, Keys.END, Keys.CONTROL + "a"]

FILE_NAMES = ["raport.txt", "", ".", "..", "a/b.txt", "raport", "żółć ąę.txt", "x" * 300]

# Files to drop: every example line, and a line file broken in one place or made of random bytes.
EXAMPLES = sorted((pathlib.Path(__file__).resolve().parent.parent.parent / "examples").glob("*.trasol"))


def random_text(rnd):
    """A string of one of the kinds a student may type or paste."""
    kind = rnd.randrange(7)
    if kind == 0:
        return str(rnd.randint(-1000, 1000))
    if kind == 1:
        return f"{rnd.uniform(-100, 100):.{rnd.randint(0, 6)}f}"
    if kind == 2:
        return f"{rnd.choice('+-')}{rnd.randint(0, 9)}{rnd.choice('eE')}{rnd.choice(['', '+', '-'])}{rnd.randint(0, 400)}"
    if kind == 3:
        return rnd.choice(["1,5", "-", "+", ".", "e", "1e", "--1", "0x1A", "inf", "nan", "1.2.3", " 7 "])
    if kind == 4:
        return "".join(rnd.choice("0123456789.,-+eE ") for _ in range(rnd.randint(1, 30)))
    if kind == 5:
        return rnd.choice(["Zażółć gęślą jaźń", "ĄĘŁŃÓŚŹŻ", "napięcie 400 kV", "ł"]) * rnd.randint(1, 3)
    return rnd.choice("0123456789") * rnd.randint(100, 5000)


class Monkey:
    def __init__(self, page, rnd):
        self.page = page
        self.driver = page.driver
        self.rnd = rnd
        self.done = []  # the actions so far, the last ones shown when something fails

    def top_window(self):
        windows = self.driver.find_elements(By.CSS_SELECTOR, "[data-dialog]")
        return windows[-1] if windows else None

    def usable(self, window, selector):
        return [element for element in window.find_elements(By.CSS_SELECTOR, selector)
                if element.is_displayed() and element.is_enabled()]

    def act(self):
        window = self.top_window()
        if window is None:
            self.driver.find_element(By.ID, "restart").click()
            return "restart"
        dialog = window.get_attribute("data-dialog")
        if dialog == str(FILE_NAME_BOX) and self.rnd.random() < 0.7:
            return self.answer_save_box()
        choice = self.rnd.random()
        if choice < 0.4:
            return self.click(window, dialog)
        if choice < 0.6:
            return self.type(window, dialog)
        if choice < 0.8:
            key = self.rnd.choice(KEYS)
            self.driver.switch_to.active_element.send_keys(key + Keys.NULL)
            return f"key {key!r} in {dialog}"
        if choice < 0.85:
            return self.click(window, dialog, self.rnd.randint(2, 10))
        if choice < 0.88:
            return self.menu_entry(window, dialog)
        if choice < 0.94:
            return self.drag(window, dialog)
        if choice < 0.96:
            return self.drop(window, dialog)
        boxes = self.usable(window, ".close-box")
        if boxes:
            boxes[0].click()
            return f"close box of {dialog}"
        return self.click(window, dialog)

    def click(self, window, dialog, times=1):
        """`times` clicks in a row where a control of the window is, as the mouse makes them: on whatever
        lies on top there. Fast bursts go to buttons and check boxes."""
        selector = "[data-control]" if times == 1 else "button[data-control], input[type=checkbox][data-control]"
        controls = self.usable(window, selector)
        if not controls:
            return f"nothing to click in {dialog}"
        control = self.rnd.choice(controls)
        name = control.get_attribute("data-control")
        actions = ActionChains(self.driver).move_to_element(control)
        for _ in range(times):
            actions.click()
        actions.perform()
        return f"click {name} of {dialog}" if times == 1 else f"burst of {times} clicks on {name} of {dialog}"

    def menu_entry(self, window, dialog):
        buttons = self.usable(window, ".menu-button")
        if not buttons:
            return f"no window menu in {dialog}"
        buttons[0].click()
        entries = self.usable(window, ".menu-entry")
        if not entries:
            return f"an empty window menu in {dialog}"
        entry = self.rnd.choice(entries)
        text = entry.text
        entry.click()
        return f"menu entry {text!r} of {dialog}"

    def drag(self, window, dialog):
        """The left button pressed somewhere on a drawing, moved about (off the drawing too) and released."""
        canvases = self.usable(window, ".frame canvas")
        if not canvases:
            return f"nothing drawn to drag across in {dialog}"
        canvas = self.rnd.choice(canvases)
        half_width, half_height = canvas.size["width"] // 2 - 1, canvas.size["height"] // 2 - 1
        actions = ActionChains(self.driver).move_to_element_with_offset(
            canvas, self.rnd.randint(-half_width, half_width), self.rnd.randint(-half_height, half_height))
        actions.click_and_hold()
        # Up to 40 pixels beyond the drawing, which every window holding one has round it.
        for _ in range(self.rnd.randint(1, 12)):
            actions.move_to_element_with_offset(canvas, self.rnd.randint(-half_width - 40, half_width + 40),
                                                self.rnd.randint(-half_height - 40, half_height + 40))
        actions.release().perform()
        return f"drag across {canvas.find_element(By.XPATH, '..').get_attribute('data-control')} of {dialog}"

    def drop(self, window, dialog):
        kind = self.rnd.randrange(3)
        example = self.rnd.choice(EXAMPLES)
        data = example.read_bytes()
        if kind == 1:
            at = self.rnd.randrange(len(data))
            data = data[:at] + bytes([self.rnd.randrange(256)]) + data[at + 1:]
        elif kind == 2:
            data = bytes(self.rnd.randrange(256) for _ in range(self.rnd.randint(0, 300)))
        self.page.drop_files(window, [[example.name, data]])
        return f"drop {['of', 'of a broken', 'of random bytes as'][kind]} {example.name} on {dialog}"

    def type(self, window, dialog):
        fields = self.usable(window, "input[type=text], textarea")
        if not fields:
            return f"nothing to type into in {dialog}"
        field = self.rnd.choice(fields)
        text = random_text(self.rnd)
        field.send_keys(Keys.CONTROL + "a" + Keys.NULL + Keys.DELETE)
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        return f"typed {text[:40]!r} ({len(text)} characters) into {field.get_attribute('data-control')} of {dialog}"

    def answer_save_box(self):
        if self.rnd.random() < 0.3:
            self.page.click(FILE_NAME_BOX, 2)
            return "save box cancelled"
        name = self.rnd.choice(FILE_NAMES)
        self.page.type(FILE_NAME_BOX, FILE_NAME_FIELD, name)
        self.page.click(FILE_NAME_BOX, 1)
        return f"save box answered {name[:40]!r}"

    def check(self):
        """What is wrong with the page after an action, or None."""
        started = time.monotonic()
        try:
            self.driver.execute_async_script(
                "const done = arguments[arguments.length - 1]; requestAnimationFrame(() => setTimeout(done, 0));")
        except (TimeoutException, urllib3.exceptions.TimeoutError):
            return f"no round trip of the page's event loop within {ROUND_TRIP} s"
        # A page busy in a script cannot even take the question, which then waits with the answer.
        if time.monotonic() - started > ROUND_TRIP:
            return f"the page's event loop came round only after {time.monotonic() - started:.1f} s"
        errors = [entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        if errors:
            return "console errors: " + "; ".join(errors)
        ended = self.driver.find_element(By.ID, "ended").is_displayed()
        if not ended and self.top_window() is None:
            return "the program runs but shows no window"
        return None


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    seconds = float(sys.argv[1])
    seed = int(sys.argv[2]) if len(sys.argv) == 3 else random.SystemRandom().randrange(2**32)
    print(f"monkey seed {seed} (replay: monkey.py {sys.argv[1]} {seed})", flush=True)
    # A page that never comes round again would hold the browser's driver, and with it this script: every
    # command to the driver ends after a minute.
    RemoteConnection.set_timeout(60)
    page = Page()
    page.driver.set_script_timeout(ROUND_TRIP)
    monkey = Monkey(page, random.Random(seed))
    failure = None
    deadline = time.monotonic() + seconds
    try:
        while failure is None and time.monotonic() < deadline:
            started = time.monotonic()
            try:
                monkey.done.append(monkey.act())
            except (ElementClickInterceptedException, ElementNotInteractableException, MoveTargetOutOfBoundsException,
                    StaleElementReferenceException) as skipped:
                # The window changed under the action: the next one looks again.
                monkey.done.append(f"skipped: {type(skipped).__name__}")
            took = time.monotonic() - started
            # A page busy in a script holds the action that started it until it is done.
            if took > ROUND_TRIP:
                failure = f"the page took {took:.1f} s to take in the action"
            else:
                failure = monkey.check()
    finally:
        page.close()
    kinds = collections.Counter(action.split(" ")[0] for action in monkey.done)
    print(f"{len(monkey.done)} actions: " + ", ".join(f"{count} {kind}" for kind, count in kinds.most_common()))
    if failure:
        print("the last actions:\n  " + "\n  ".join(monkey.done[-20:]))
        print(f"FAILED (seed {seed}): {failure}")
        sys.exit(1)


if __name__ == "__main__":
    main()
