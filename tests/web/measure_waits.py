"""Not a test: how long a person waits for the browser edition, in headless Chromium, and how large the page
is. docs/performance.md, "In the browser", has the figures; measure them with

    ./scripts/test    # builds the page and the desktop's reference
    TRASOL_PAGE=$PWD/build-web/trasol.html TRASOL_REFERENCE=$PWD/build/tests/web/reference \\
        /usr/bin/python3 tests/web/measure_waits.py 15

It prints the medians of the runs (the page opened afresh for each):
- the file opened to the intro shown: from the start of the navigation to the first frame painted with the
  intro in it;
- "Wyniki" in exercise 6 with its worked example to the results shown: from the click to the first frame
  painted with the results in it, for the first press after opening the page and for a later one.
"""

import statistics
import sys

from trasol_page import PAGE, Page, reference_cases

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


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    case = next(case for case in reference_cases() if case["form"] == 148)
    page = Page()
    page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD_TIMES})
    intro, first, later = [], [], []
    try:
        for _ in range(runs):
            page.reload()
            intro.append(painted(page, 102))
            page.open_form(case["form"])
            page.fill_form(case)
            first.append(results_wait(page, case))
            later.extend(results_wait(page, case) for _ in range(3))
    finally:
        page.close()
    print(f"page size: {PAGE.stat().st_size / 2**20:.2f} MiB ({PAGE.stat().st_size} bytes)")
    print(f"file opened to the intro shown: median {statistics.median(intro):.0f} ms of {runs}")
    print(f"exercise 6 'Wyniki' to the results shown, first press: median {statistics.median(first):.1f} ms")
    print(f"the same, later presses: median {statistics.median(later):.1f} ms of {len(later)}")


if __name__ == "__main__":
    main()
