"""The browser edition as its tests see it: the page opened from disk in headless Chromium, driven through
the contract the page keeps for scripts (a shown dialog's root has data-dialog="<template id>", each
control's interactive element data-control="<control id>"), and what the desktop's dialogs made of the same
input (desktop_reference, in TRASOL_REFERENCE).
"""

import base64
import io
import json
import os
import pathlib
import shutil
import sys
import tempfile
import time
import unittest

import numpy
from PIL import Image
from selenium import webdriver
from selenium.common.exceptions import StaleElementReferenceException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# The independent model of the exercises and their worked examples (worked_charts, worked_layouts).
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "reference"))

PAGE = pathlib.Path(os.environ["TRASOL_PAGE"])
# A page the browser edition's build makes for the tests: the intro with a title bar and its window menu.
TITLED_INTRO_PAGE = pathlib.Path(os.environ.get("TRASOL_TITLED_INTRO_PAGE", PAGE.with_name("titled_intro.html")))
REFERENCE = pathlib.Path(os.environ["TRASOL_REFERENCE"])

# The exercise selection's button of each exercise's form (the ids are not in exercise order).
SELECTION_BUTTONS = {131: 1000, 138: 1002, 140: 1003, 142: 1001, 144: 1004, 148: 1005}
# The own line's editor and the frame it draws the cross-section in.
LINE_EDITOR = 300
LINE_DRAWING = 1500
# The browser's own box that asks for the name a saved file is downloaded under, and its name field.
FILE_NAME_BOX = 200
FILE_NAME_FIELD = 1001

# How long anything may take to appear before a test fails: far above what the page needs on a quiet
# machine, and TRASOL_PATIENCE_FACTOR times that where the machine is slow or busy.
PATIENCE = 10.0 * float(os.environ.get("TRASOL_PATIENCE_FACTOR", "1"))

# How long a download the page started takes at most to appear in the download folder: a test that sees
# none after this long may say that nothing was downloaded.
DOWNLOAD_TIME = 2.0 * float(os.environ.get("TRASOL_PATIENCE_FACTOR", "1"))

# Has window.print() counted instead of opening the print preview, which a headless browser keeps open
# (every page the browser opens has it so).
COUNT_PRINTS = "window.trasolPrints = 0; window.print = () => { window.trasolPrints += 1; };"

# Has every canvas keep the texts drawn on it since it was last cleared whole: [text, x, y], (x, y) being the top-left corner the text was placed at, as the page translates there before drawing. The page prints an image made from a canvas that is in no document: the image's address and that canvas's texts are kept as window.trasolImageTexts.
RECORD_CANVAS_TEXTS = """
(() => {
  const toDataURL = HTMLCanvasElement.prototype.toDataURL;
  HTMLCanvasElement.prototype.toDataURL = function() {
    const url = toDataURL.apply(this, arguments);
    if (!this.isConnected)
      window.trasolImageTexts = {url: url, texts: this.trasolTexts || []};
    return url;
  };
  const context = CanvasRenderingContext2D.prototype;
  const clearRect = context.clearRect, fillText = context.fillText;
  context.clearRect = function(x, y, width, height) {
    if (x <= 0 && y <= 0 && width >= this.canvas.width && height >= this.canvas.height)
      this.canvas.trasolTexts = [];
    return clearRect.apply(this, arguments);
  };
  context.fillText = function(text) {
    const at = this.getTransform();
    (this.canvas.trasolTexts = this.canvas.trasolTexts || []).push([text, Math.round(at.e), Math.round(at.f)]);
    return fillText.apply(this, arguments);
  };
})();
"""

# Drops files ([name, bytes as a list of numbers] each) on an element, as a file manager does, and says
# whether the page kept the browser from opening them itself: [dragover, drop].
DROP_FILES = """
const [target, files] = arguments;
const carried = new DataTransfer();
for (const [name, bytes] of files)
  carried.items.add(new File([new Uint8Array(bytes)], name));
const over = new DragEvent('dragover', {dataTransfer: carried, bubbles: true, cancelable: true});
target.dispatchEvent(over);
const drop = new DragEvent('drop', {dataTransfer: carried, bubbles: true, cancelable: true});
target.dispatchEvent(drop);
return [over.defaultPrevented, drop.defaultPrevented];
"""


def reference_cases():
    """The six worked examples, as the desktop ran them."""
    return json.loads((REFERENCE / "cases.json").read_text())


def reference_report(case):
    """The report bytes the desktop's "Zapisz" wrote for a case."""
    return (REFERENCE / f"{case['form']}.txt").read_bytes()


def reference_chart(case):
    return Image.open(REFERENCE / f"{case['chart']}.png").convert("RGB")


def reference_printed_page(case):
    return Image.open(REFERENCE / f"{case['chart']}-printed.png").convert("RGB")


def shown_report(report_bytes):
    """A saved report as its text field shows it: Unicode, line breaks without CR."""
    return report_bytes.decode("cp1250").replace("\r\n", "\n")


def selector(dialog, control=None):
    root = f'[data-dialog="{dialog}"]'
    return root if control is None else f'{root} [data-control="{control}"]'


class Page:
    """One headless Chromium with the page open at its intro (unless told not to load it yet); reload()
    starts the program afresh. The page's window.print() is counted (prints()), not carried out, and its
    canvases keep the texts drawn on them (canvas_texts(), printed_texts())."""

    def __init__(self, page=PAGE, load=True):
        self.address = page.as_uri()
        self.profile = tempfile.mkdtemp(prefix="trasol-chromium-")
        self.downloads = pathlib.Path(tempfile.mkdtemp(prefix="trasol-downloads-"))
        self.used_downloads = [self.downloads]
        options = webdriver.ChromeOptions()
        options.binary_location = os.environ.get("TRASOL_CHROMIUM", "/usr/bin/chromium")
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--no-first-run", "--window-size=1280,1024", "--force-device-scale-factor=1",
                         f"--user-data-dir={self.profile}"):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"download.default_directory": str(self.downloads),
                                                  "download.prompt_for_download": False})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        service = Service(os.environ.get("TRASOL_CHROMEDRIVER", "/usr/bin/chromedriver"))
        self.driver = webdriver.Chrome(service=service, options=options)
        for script in (COUNT_PRINTS, RECORD_CANVAS_TEXTS):
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})
        if load:
            try:
                self.reload()
            except BaseException:
                self.close()  # a page that does not open leaves no browser or folder behind
                raise

    def reload(self):
        self.driver.get(self.address)
        self.dialog(102)

    def new_download_folder(self):
        """Downloads from now on into an empty folder of their own, where no earlier test's file can be."""
        self.downloads = pathlib.Path(tempfile.mkdtemp(prefix="trasol-downloads-"))
        self.used_downloads.append(self.downloads)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": str(self.downloads)})

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)
        for folder in self.used_downloads:
            shutil.rmtree(folder, ignore_errors=True)

    # Waiting.
    def until(self, condition, what):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            try:
                result = condition()
            except StaleElementReferenceException:
                result = None
            if result:
                return result
            time.sleep(0.02)
        raise AssertionError(f"timed out waiting for {what}")

    def dialog(self, dialog):
        """The root of a shown dialog, once it is there."""
        return self.until(lambda: self.driver.find_elements(By.CSS_SELECTOR, selector(dialog)),
                          f"dialog {dialog}")[0]

    def gone(self, dialog):
        self.until(lambda: not self.driver.find_elements(By.CSS_SELECTOR, selector(dialog)), f"{dialog} to close")

    def shown_dialogs(self):
        return [element.get_attribute("data-dialog")
                for element in self.driver.find_elements(By.CSS_SELECTOR, "[data-dialog]")]

    def control(self, dialog, control):
        return self.until(lambda: self.driver.find_elements(By.CSS_SELECTOR, selector(dialog, control)),
                          f"control {control} of {dialog}")[0]

    # Acting as the user.
    def click(self, dialog, control):
        self.control(dialog, control).click()

    def type(self, dialog, control, text):
        # Select all, delete, type: one round trip to the browser.
        self.control(dialog, control).send_keys(Keys.CONTROL + "a" + Keys.NULL + Keys.DELETE + text)

    def keys(self, *keys):
        """Keys to whatever has the focus."""
        self.driver.switch_to.active_element.send_keys(*keys)

    # Without asking the driver for elements: chromedriver keeps every element it hands out alive in the
    # page, a closed window's included, which a test of what the page holds must not see.
    def is_shown(self, dialog):
        return self.driver.execute_script("return document.querySelector(arguments[0]) !== null;", selector(dialog))

    def press_where_shown(self, dialog, control):
        """A click of the pointer at the middle of the control, where the page shows it."""
        middle = self.until(lambda: self.driver.execute_script(
            "const e = document.querySelector(arguments[0]); if (!e) return null;"
            "const box = e.getBoundingClientRect(); return [box.left + box.width / 2, box.top + box.height / 2];",
            selector(dialog, control)), f"control {control} of {dialog}")
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(middle[0]), int(middle[1])).click()
        actions.perform()

    def open_line_editor(self):
        """The own line's editor, through the exercise selection's window menu."""
        self.click(102, 1000)
        selection = self.dialog(130)
        selection.find_element(By.CSS_SELECTOR, ".menu-button").click()
        entry = next(entry for entry in selection.find_elements(By.CSS_SELECTOR, ".menu-entry")
                     if entry.text == "Własna linia…")
        entry.click()
        return self.dialog(LINE_EDITOR)

    def open_form(self, form):
        self.click(102, 1000)
        self.click(130, SELECTION_BUTTONS[form])
        return self.dialog(form)

    def fill_form(self, case):
        for control, text in case["fields"]:
            self.type(case["form"], control, text)

    def drop_files(self, element, files):
        """Drops files ([name, bytes] each) on the element; [dragover, drop]: whether the page kept the browser
        from acting on them itself."""
        return self.driver.execute_script(DROP_FILES, element, [[name, list(data)] for name, data in files])

    def value(self, dialog, control):
        return self.control(dialog, control).get_property("value")

    def focused(self):
        """(dialog, control) of the element with the focus."""
        return tuple(self.driver.execute_script(
            "const e = document.activeElement;"
            "const d = e && e.closest('[data-dialog]');"
            "return [d ? d.dataset.dialog : null, e ? e.dataset.control || null : null];"))

    def selected_text(self):
        return self.driver.execute_script(
            "const e = document.activeElement; return e.value.substring(e.selectionStart, e.selectionEnd);")

    def message(self):
        """The text of the message box on screen."""
        return self.dialog("message").find_element(By.CLASS_NAME, "message-text").text

    # What the page shows.
    def canvas(self, dialog, frame):
        """The canvas of a chart frame as an image of its own pixels."""
        data = self.control(dialog, frame).find_element(By.TAG_NAME, "canvas")
        url = self.driver.execute_script("return arguments[0].toDataURL('image/png');", data)
        return Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1]))).convert("RGB")

    def canvas_texts(self, dialog, frame):
        """[text, x, y] of each text the chart frame's canvas shows, in the order drawn."""
        data = self.control(dialog, frame).find_element(By.TAG_NAME, "canvas")
        return self.driver.execute_script("return arguments[0].trasolTexts || [];", data)

    def printed_texts(self):
        """The same of the canvas the printed page's image was made from."""
        return self.driver.execute_script(
            "const i = document.querySelector('#print img'), made = window.trasolImageTexts;"
            "return i && made && made.url === i.src ? made.texts : [];")

    def printed_page(self):
        """The printed page's image, once the page has printed it."""
        url = self.driver.execute_script(
            "const i = document.querySelector('#print img'); return i && window.trasolPrints ? i.src : null;")
        return None if url is None else Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1]))).convert("RGB")

    def downloaded(self, name):
        """The bytes of a finished download."""
        path = self.downloads / name
        self.until(lambda: path.exists() and not list(self.downloads.glob("*.crdownload")), f"download {name}")
        return path.read_bytes()

    def downloads_after_a_while(self):
        """The names in the download folder once a download started before could have arrived."""
        time.sleep(DOWNLOAD_TIME)
        return sorted(path.name for path in self.downloads.iterdir())

    def prints(self):
        """How often the page has called window.print() since it was loaded."""
        return self.driver.execute_script("return window.trasolPrints;")


# The one browser of the tests of a module (each module runs in a process of its own), started by the first
# test class that needs it and ended once the module's tests are done.
_shared_page = None


def _close_shared_page():
    global _shared_page
    _shared_page.close()
    _shared_page = None


class PageTest(unittest.TestCase):
    """The module's browser for the tests of a class, and the program started afresh for each test."""

    @classmethod
    def setUpClass(cls):
        global _shared_page
        if _shared_page is None:
            _shared_page = Page(load=False)  # each test's setUp loads the page
            unittest.addModuleCleanup(_close_shared_page)
        cls.page = _shared_page

    def setUp(self):
        self.page.new_download_folder()
        self.page.reload()

    def afresh(self, cases):
        """The cases one by one, the program started afresh for each; setUp has just started it for the
        first."""
        for index, case in enumerate(cases):
            if index:
                self.page.reload()
            yield case


def pixels(image):
    """An image as an array of RGB rows."""
    return numpy.asarray(image.convert("RGB"), dtype=numpy.int32)


def text_mask(rgb, background):
    """The pixels text may have touched: blends of black text over the background, and those up to two
    pixels round them (where antialiased text meets a line, its blend is not black's)."""
    background = numpy.array(background)
    shade = rgb[..., 0] / background[0]
    blend = ((numpy.abs(rgb[..., 1] - shade * background[1]) <= 2) &
             (numpy.abs(rgb[..., 2] - shade * background[2]) <= 2) &
             numpy.any(rgb != background, axis=2))
    # Spread two pixels along the rows, then two along the columns: the 5 × 5 square round each pixel.
    height, width = blend.shape
    padded = numpy.pad(blend, ((0, 0), (2, 2)))
    across = numpy.zeros_like(blend)
    for dx in range(5):
        across |= padded[:, dx:dx + width]
    padded = numpy.pad(across, ((2, 2), (0, 0)))
    touched = numpy.zeros_like(blend)
    for dy in range(5):
        touched |= padded[dy:dy + height, :]
    return touched


def chart_background(rgb):
    """The chart's background: the colour most pixels have, the white of a printed page's paper aside."""
    packed = (rgb[..., 0] << 16 | rgb[..., 1] << 8 | rgb[..., 2]).ravel()
    colours, counts = numpy.unique(packed[packed != 0xFFFFFF], return_counts=True)
    if colours.size == 0:
        return (255, 255, 255)
    colour = int(colours[counts.argmax()])
    return (colour >> 16, colour >> 8 & 0xFF, colour & 0xFF)


def first_circuits_wire(drawing):
    """A pixel (x, y) at the middle of a wire of the first circuit in a picture of the own line's cross-section,
    which draws that circuit in red: the leftmost red mark, whose phase letter stands beside it."""
    rgb = pixels(drawing)
    red = (rgb[..., 0] > 180) & (rgb[..., 1] < 80) & (rgb[..., 2] < 80)
    ys, xs = numpy.nonzero(red)
    if not xs.size:
        return None
    left = xs.min()
    mark = (xs <= left + 6) & (numpy.abs(ys - ys[xs == left].mean()) <= 6)
    return int(round(xs[mark].mean())), int(round(ys[mark].mean()))


def line_pixel_differences(expected, actual):
    """The pixels (x, y) where two pictures of one chart differ, text and what lies next to it left aside."""
    a, b = numpy.asarray(expected.convert("RGB")), numpy.asarray(actual.convert("RGB"))
    if a.shape != b.shape:
        return [("size", expected.size, actual.size)]
    # Only where either picture has drawn on the white paper can they differ: a printed page is mostly
    # paper, which is left out before the comparison's arithmetic.
    drawn = numpy.any(a != 255, axis=2) | numpy.any(b != 255, axis=2)
    if not drawn.any():
        return []
    rows, columns = numpy.flatnonzero(drawn.any(axis=1)), numpy.flatnonzero(drawn.any(axis=0))
    top, left = rows[0], columns[0]
    box = (slice(top, rows[-1] + 1), slice(left, columns[-1] + 1))
    a, b = a[box].astype(numpy.int32), b[box].astype(numpy.int32)
    background = chart_background(a)
    ignored = text_mask(a, background) | text_mask(b, background)
    differing = numpy.any(a != b, axis=2) & ~ignored
    return [(int(x) + left, int(y) + top) for y, x in zip(*numpy.nonzero(differing))]
