"""The three browser engines a person may open the page in, each driven through WebDriver's commands alike:
Chromium (chromium-driver) and WebKitGTK (webkit2gtk-driver's WebKitWebDriver, whose MiniBrowser needs an
X display) through Selenium, Firefox (firefox-esr) through Marionette. Keys, clicks and drags are WebDriver's
actions, which reach the page as a person's do: through the engine's own input handling, not as events a
script made."""

import base64
import io
import os
import shutil
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By

from marionette import ELEMENT, Firefox

NAMES = ("chromium", "firefox", "webkit")


class SeleniumEngine:
    """Chromium or WebKitGTK through Selenium; elements are Selenium's."""

    def __init__(self, driver, cleanup=None):
        self.driver = driver
        self.cleanup = cleanup

    def open(self, address):
        self.driver.get(address)

    def run(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def find(self, css):
        found = self.driver.find_elements(By.CSS_SELECTOR, css)
        return found[0] if found else None

    def click(self, element):
        element.click()

    def type(self, element, text):
        element.send_keys(text)

    def press(self, key, *modifiers):
        actions = ActionChains(self.driver)
        for modifier in modifiers:
            actions.key_down(modifier)
        actions.key_down(key).key_up(key)
        for modifier in reversed(modifiers):
            actions.key_up(modifier)
        actions.perform()

    def drag(self, points):
        """The left button pressed at the first point of the viewport, moved through the others, released
        at the last."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*points[0]).pointer_down()
        for point in points[1:]:
            actions.pointer_action.move_to_location(*point)
        actions.pointer_action.pointer_up()
        actions.perform()

    def move_pointer(self, x, y):
        """The pointer moved to a point of the viewport, a button held or not."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y)
        actions.perform()

    def pointer_button(self, pressed):
        """The left button pressed, or released, where the pointer is."""
        actions = ActionBuilder(self.driver)
        if pressed:
            actions.pointer_action.pointer_down()
        else:
            actions.pointer_action.pointer_up()
        actions.perform()

    def set_window_size(self, width, height):
        self.driver.set_window_rect(width=width, height=height)

    def screenshot(self):
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def quit(self):
        self.driver.quit()
        if self.cleanup:
            self.cleanup()


class FirefoxEngine:
    """firefox-esr through Marionette; an element is WebDriver's reference to it."""

    def __init__(self):
        self.browser = Firefox(os.environ.get("TRASOL_FIREFOX", "/usr/bin/firefox-esr"))

    def open(self, address):
        self.browser.command("WebDriver:Navigate", {"url": address})

    def renderer_memory(self):
        """The resident memory of the page's content process, in bytes, its garbage collected first."""
        self.browser.collect_garbage()
        return self.browser.largest_content_process_memory()

    def run(self, script, *arguments):
        return self.browser.command("WebDriver:ExecuteScript", {"script": script, "args": list(arguments)})

    def find(self, css):
        found = self.browser.command("WebDriver:FindElements", {"using": "css selector", "value": css})
        return found[0] if found else None

    def click(self, element):
        self.browser.command("WebDriver:ElementClick", {"id": element[ELEMENT]})

    def type(self, element, text):
        self.browser.command("WebDriver:ElementSendKeys", {"id": element[ELEMENT], "text": text})

    def press(self, key, *modifiers):
        steps = ([{"type": "keyDown", "value": modifier} for modifier in modifiers] +
                 [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}] +
                 [{"type": "keyUp", "value": modifier} for modifier in reversed(modifiers)])
        self.browser.command("WebDriver:PerformActions",
                             {"actions": [{"type": "key", "id": "keyboard", "actions": steps}]})
        self.browser.command("WebDriver:ReleaseActions")

    def drag(self, points):
        moves = [{"type": "pointerMove", "x": x, "y": y, "origin": "viewport", "duration": 0} for x, y in points]
        steps = [moves[0], {"type": "pointerDown", "button": 0}, *moves[1:], {"type": "pointerUp", "button": 0}]
        self.browser.command("WebDriver:PerformActions", {"actions": [
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": steps}]})
        self.browser.command("WebDriver:ReleaseActions")

    def move_pointer(self, x, y):
        self._point({"type": "pointerMove", "x": x, "y": y, "origin": "viewport", "duration": 0})

    def pointer_button(self, pressed):
        self._point({"type": "pointerDown" if pressed else "pointerUp", "button": 0})
        if not pressed:
            self.browser.command("WebDriver:ReleaseActions")

    def _point(self, step):
        """One step of the mouse; the input state (a button held) lasts until the actions are released."""
        self.browser.command("WebDriver:PerformActions", {"actions": [
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [step]}]})

    def set_window_size(self, width, height):
        self.browser.command("WebDriver:SetWindowRect", {"width": width, "height": height})

    def screenshot(self):
        data = self.browser.command("WebDriver:TakeScreenshot", {"full": False})
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def quit(self):
        self.browser.quit()


def chromium():
    profile = tempfile.mkdtemp(prefix="trasol-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get("TRASOL_CHROMIUM", "/usr/bin/chromium")
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--no-first-run", "--force-device-scale-factor=1", f"--user-data-dir={profile}"):
        options.add_argument(argument)
    service = webdriver.chrome.service.Service(os.environ.get("TRASOL_CHROMEDRIVER", "/usr/bin/chromedriver"))
    return SeleniumEngine(webdriver.Chrome(service=service, options=options),
                          lambda: shutil.rmtree(profile, ignore_errors=True))


def webkit():
    options = webdriver.WebKitGTKOptions()
    options.binary_location = os.environ.get("TRASOL_MINIBROWSER",
                                             "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser")
    options.add_argument("--automation")
    return SeleniumEngine(webdriver.WebKitGTK(
        options=options, executable_path=os.environ.get("TRASOL_WEBKITDRIVER", "/usr/bin/WebKitWebDriver")))


def start(name):
    """The engine named (one of NAMES), started."""
    return {"chromium": chromium, "firefox": FirefoxEngine, "webkit": webkit}[name]()


def fit_viewport(engine, width, height):
    """Sizes the engine's window so that the page's visible part (the viewport) is `width` × `height` CSS
    pixels, as far as the engine lets it: the window's frame and bars, which differ between engines, are
    measured and added."""
    engine.set_window_size(width, height)
    for _ in range(3):
        inner = engine.run("return [window.innerWidth, window.innerHeight];")
        if inner == [width, height]:
            return
        outer = engine.run("return [window.outerWidth, window.outerHeight];")
        engine.set_window_size(outer[0] + width - inner[0], outer[1] + height - inner[1])
        time.sleep(0.1)

