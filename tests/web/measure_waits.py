"""Not a test: how long a person waits for the browser edition, in headless Chromium, and how large the page
is. docs/performance.md, "In the browser", has the figures; measure them with

    ./scripts/test    # builds the page and the desktop's reference
    TRASOL_PAGE=$PWD/build-web/trasol.html TRASOL_REFERENCE=$PWD/build/tests/web/reference \\
        /usr/bin/python3 tests/web/measure_waits.py 15

It prints the medians of the runs (the page opened afresh for each):
- the file opened to the intro shown: from the start of the navigation to the first frame painted with the
  intro in it;
- "Wyniki" in exercise 6 with its worked example to the results shown: from the click to the first frame
  painted with the results in it, for the first press after opening the page and for a later one;
- the own line's editor with the line of 120 wires (examples/eight-circuits-120-wires.trasol): an arrow key
  on the drawing, and a pointer move dragging a wire, to the drawing and the chart repainted: from the event
  to the first frame painted after the program has handled it; then the same with the field map shown
  ("Mapa pola").

With an engine's name after the runs (chromium, firefox or webkit; webkit under xvfb-run) it measures the
arrow keys alone in that engine, without and with the field map, in a laptop's viewport under a taskbar
(1366 × 640, where the editor fits at its own size) and in a phone's (390 × 844, where it is scaled down to
fit), and says the scale:

    xvfb-run -a /usr/bin/python3 tests/web/measure_waits.py 3 webkit
"""

import pathlib
import statistics
import sys
import time

from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

import engines
from trasol_page import (DROP_FILES, LINE_DRAWING, LINE_EDITOR, PAGE, PATIENCE, Page, first_circuits_wire,
                         reference_cases, selector)

LARGEST_LINE = pathlib.Path(__file__).resolve().parent.parent.parent / "examples" / "eight-circuits-120-wires.trasol"
MAP_BOX = 1026  # "Mapa pola" in the editor

# Records, in ms since the navigation started, when each dialog was first painted and when the last click
# happened: a dialog counts as painted once the frame that follows its arrival has been drawn.
RECORD_TIMES = """
window.trasolTimes = {painted: {}, click: 0};
document.addEventListener('click', event => { window.trasolTimes.click = event.timeStamp; }, true);
new MutationObserver(records => {
  for (const record of records)
    for (const node of record.addedNodes)
      if (node.dataset && node.dataset.dialog)
        requestAnimationFrame(() => setTimeout(() => {
          window.trasolTimes.painted[node.dataset.dialog] = performance.now();
        }));
}).observe(document, {childList: true, subtree: true});
"""


# Records, for each key press and pointer move on the editor's drawing, the ms from the event to the end of
# the first frame painted after it. The program handles a key at once and a move in the next animation
# frame, before that frame is painted (page.js); this frame callback, asked for first, runs just before.
RECORD_REPAINTS = f"""
window.trasolRepaints = [];
for (const type of ['keydown', 'pointermove'])
  document.addEventListener(type, event => {{
    if (!event.target.closest || !event.target.closest('[data-dialog="{LINE_EDITOR}"] [data-control="{LINE_DRAWING}"]'))
      return;
    requestAnimationFrame(() => setTimeout(() => {{
      window.trasolRepaints.push([event.type, performance.now() - event.timeStamp]);
    }}));
  }}, true);
"""


def painted(page, dialog):
    return page.until(lambda: page.driver.execute_script(
        f"return window.trasolTimes.painted['{dialog}'];"), f"{dialog} painted")


def results_wait(page, case):
    page.driver.execute_script(f"delete window.trasolTimes.painted['{case['results']}'];")
    page.click(case["form"], 1000)
    shown = painted(page, case["results"])
    clicked = page.driver.execute_script("return window.trasolTimes.click;")
    page.click(case["results"], 1)
    page.gone(case["results"])
    return shown - clicked


def repaints(page, count):
    """The repaint times recorded, once there are `count` of them."""
    return page.until(lambda: page.driver.execute_script(
        f"return window.trasolRepaints.length >= {count} && window.trasolRepaints;"), f"{count} repaints")


def largest_line_repaints(page, presses, with_map):
    """The key presses' and the drag's moves' repaint times, with the 120-wire line in the editor, and the
    field map shown in its drawing when `with_map`."""
    page.reload()
    editor = page.open_line_editor()
    page.drop_files(editor, [[LARGEST_LINE.name, LARGEST_LINE.read_bytes()]])
    page.until(lambda: page.value(LINE_EDITOR, 1001) != "" and page.value(LINE_EDITOR, 1100) == "Tor 1",
               "the line opened")
    wire = first_circuits_wire(page.canvas(LINE_EDITOR, LINE_DRAWING))  # red on the plain drawing
    if with_map:
        page.click(LINE_EDITOR, MAP_BOX)
    page.control(LINE_EDITOR, LINE_DRAWING).click()
    page.driver.execute_script(RECORD_REPAINTS)
    page.keys(Keys.RIGHT)  # selects the first wire
    for press in range(presses):
        page.keys(Keys.RIGHT if press % 2 else Keys.LEFT)
        repaints(page, press + 2)
    keys = [ms for _, ms in repaints(page, presses + 1)[1:]]

    canvas = page.control(LINE_EDITOR, LINE_DRAWING).find_element("tag name", "canvas")
    left, top = (int(value) for value in page.driver.execute_script(
        "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top];", canvas))
    page.driver.execute_script("window.trasolRepaints = [];")
    first_wire = [page.value(LINE_EDITOR, 1105), page.value(LINE_EDITOR, 1106)]
    actions = ActionBuilder(page.driver)
    actions.pointer_action.move_to_location(left + wire[0], top + wire[1]).pointer_down()
    for step in range(1, 41):
        actions.pointer_action.move_to_location(left + wire[0] + step, top + wire[1] + step // 2)
    actions.pointer_action.pointer_up()
    actions.perform()
    moves = [ms for kind, ms in repaints(page, 1) if kind == "pointermove"]
    if [page.value(LINE_EDITOR, 1105), page.value(LINE_EDITOR, 1106)] == first_wire:
        sys.exit("measure_waits.py: the drag moved no wire, so its moves repainted nothing")
    return keys, moves


def engine_key_repaints(engine, presses, viewport, with_map):
    """The arrow keys' repaint times in an engine (engines.start), the 120-wire line in the editor, the field
    map shown when `with_map`, the page opened afresh in a viewport of `viewport` CSS pixels."""
    def until(condition, what):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            result = condition()
            if result:
                return result
            time.sleep(0.02)
        sys.exit(f"measure_waits.py: timed out waiting for {what}")

    engines.fit_viewport(engine, *viewport)
    engine.open(PAGE.as_uri())
    engine.click(until(lambda: engine.find(selector(102, 1000)), "the intro"))
    engine.click(until(lambda: engine.find(f"{selector(130)} .menu-button"), "the window menu"))
    engine.click(until(lambda: engine.run(
        "return [...document.querySelectorAll('.menu-entry')].find(e => e.textContent === 'Własna linia…');"),
        "the editor's entry"))
    editor = until(lambda: engine.find(selector(LINE_EDITOR)), "the editor")
    scale = engine.run("const e = arguments[0]; return e.getBoundingClientRect().width / e.offsetWidth;", editor)
    engine.run(DROP_FILES, editor, [[LARGEST_LINE.name, list(LARGEST_LINE.read_bytes())]])
    until(lambda: engine.run(f"return document.querySelector('{selector(LINE_EDITOR, 1100)}').value === 'Tor 1';"),
          "the line opened")
    if with_map:
        engine.click(engine.find(selector(LINE_EDITOR, MAP_BOX)))
    engine.click(engine.find(selector(LINE_EDITOR, LINE_DRAWING)))
    engine.run(RECORD_REPAINTS)
    engine.press(Keys.RIGHT)  # selects the first wire
    for press in range(presses):
        engine.press(Keys.RIGHT if press % 2 else Keys.LEFT)
        until(lambda: engine.run(f"return window.trasolRepaints.length >= {press + 2};"), f"{press + 2} repaints")
    return scale, [ms for _, ms in engine.run("return window.trasolRepaints;")[1:]]


def measure_engine(name, runs):
    engine = engines.start(name)
    try:
        for viewport in ((1366, 640), (390, 844)):
            for with_map in (False, True):
                measured = [engine_key_repaints(engine, 10, viewport, with_map) for _ in range(runs)]
                keys = [ms for _, run_keys in measured for ms in run_keys]
                print(f"{name}, {viewport[0]} × {viewport[1]} (the editor at {measured[0][0]:.2f} of its size)"
                      f"{', the field map shown' if with_map else ''}: the 120-wire line, an arrow key on the drawing "
                      f"to the drawing and the chart repainted: median {statistics.median(keys):.1f} ms, largest "
                      f"{max(keys):.1f} ms of {len(keys)}")
    finally:
        engine.quit()


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    if len(sys.argv) > 2:
        measure_engine(sys.argv[2], runs)
        return
    case = next(case for case in reference_cases() if case["form"] == 148)
    page = Page()
    page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD_TIMES})
    intro, first, later = [], [], []
    keys, moves = {False: [], True: []}, {False: [], True: []}
    try:
        for _ in range(runs):
            page.reload()
            intro.append(painted(page, 102))
            page.open_form(case["form"])
            page.fill_form(case)
            first.append(results_wait(page, case))
            later.extend(results_wait(page, case) for _ in range(3))
            for with_map in (False, True):
                run_keys, run_moves = largest_line_repaints(page, 10, with_map)
                keys[with_map].extend(run_keys)
                moves[with_map].extend(run_moves)
    finally:
        page.close()
    print(f"page size: {PAGE.stat().st_size / 2**20:.2f} MiB ({PAGE.stat().st_size} bytes)")
    print(f"file opened to the intro shown: median {statistics.median(intro):.0f} ms of {runs}")
    print(f"exercise 6 'Wyniki' to the results shown, first press: median {statistics.median(first):.1f} ms")
    print(f"the same, later presses: median {statistics.median(later):.1f} ms of {len(later)}")
    for with_map in (False, True):
        shown = ", the field map shown" if with_map else ""
        print(f"the 120-wire line{shown}, an arrow key on the drawing to the drawing and the chart repainted: "
              f"median {statistics.median(keys[with_map]):.1f} ms, largest {max(keys[with_map]):.1f} ms of "
              f"{len(keys[with_map])}")
        print(f"the same{shown}, a pointer move dragging a wire: median {statistics.median(moves[with_map]):.1f} ms, "
              f"largest {max(moves[with_map]):.1f} ms of {len(moves[with_map])}")


if __name__ == "__main__":
    main()
