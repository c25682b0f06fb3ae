// The page side of the browser's toolkit: what the C++ code of src/platform/web cannot do without the
// browser. The C++ code builds and reads the page through these functions, naming elements by the
// numbers they hand out, and hears the user through the listeners it registers: a listener's number is
// queued when its event happens, and the program, waiting in a modal run, takes it from the queue.
// Nothing here decides what a dialog does.

mergeInto(LibraryManager.library, {
  $TrasolPage__deps: ['$FS'],
  $TrasolPage: {
    elements: [null],  // by number; 0 names no element
    unused: [],        // numbers free to be handed out again
    queue: [],         // events heard, oldest first: {listener, detail}
    wake: null,        // resumes the program while it waits for the queue
    detail: null,      // what the event the program was last handed carries
    uploads: 0,        // files put into the program's memory so far
    waits: {},         // by listener: the timeout that will have it heard

    add: function(element) {
      var number = TrasolPage.unused.length ? TrasolPage.unused.pop() : TrasolPage.elements.length;
      TrasolPage.elements[number] = element;
      element.trasolNumber = number;
      return number;
    },
    element: function(number) {
      return TrasolPage.elements[number];
    },
    // Queues `listener`, with what the event carries (a point, a path), if anything.
    hear: function(listener, detail) {
      TrasolPage.queue.push({listener: listener, detail: detail});
      if (TrasolPage.wake) {
        var wake = TrasolPage.wake;
        TrasolPage.wake = null;
        wake(TrasolPage.take());
      }
    },
    // The oldest queued event's listener; its detail is the program's to read while it handles it.
    take: function() {
      var event = TrasolPage.queue.shift();
      TrasolPage.detail = event.detail;
      return event.listener;
    },
    // A string handed to the program; it frees it.
    toProgram: function(text) {
      var size = lengthBytesUTF8(text) + 1;
      var copy = _malloc(size);
      stringToUTF8(text, copy, size);
      return copy;
    },
    colour: function(bgr) {
      return 'rgb(' + (bgr & 0xFF) + ',' + ((bgr >> 8) & 0xFF) + ',' + ((bgr >> 16) & 0xFF) + ')';
    },
    // Scales a window down, never up, to fit in the visible part of the page (a dialog laid out for a
    // larger screen shrinks whole rather than losing its edges), and centres it over the window `below`
    // it (over the visible part when there is none), moved into the visible part as far as it fits. The
    // pointer's points are measured on the scaled canvas, so what it draws on stays where it was. A
    // scaled window is a layer of its own, scaled as a whole when the page is put together: WebKit would
    // otherwise draw it scaled again for each repaint of its chart, three to five times slower.
    place: function(element, below) {
      var view = document.documentElement;
      element.style.transform = '';
      element.style.willChange = '';
      var width = element.offsetWidth, height = element.offsetHeight;
      var scale = Math.min(1, view.clientWidth / width, view.clientHeight / height);
      if (scale < 1) {
        element.style.transformOrigin = '0 0';
        element.style.transform = 'scale(' + scale + ')';
        element.style.willChange = 'transform';
        width *= scale;
        height *= scale;
      }
      var left = window.scrollX + (view.clientWidth - width) / 2;
      var top = window.scrollY + (view.clientHeight - height) / 2;
      if (below) {
        var under = below.getBoundingClientRect();
        left = window.scrollX + under.left + (under.width - width) / 2;
        top = window.scrollY + under.top + (under.height - height) / 2;
      }
      left = Math.max(window.scrollX, Math.min(left, window.scrollX + view.clientWidth - width));
      top = Math.max(window.scrollY, Math.min(top, window.scrollY + view.clientHeight - height));
      element.style.left = Math.round(left) + 'px';
      element.style.top = Math.round(top) + 'px';
    },
    // Places every window again, bottom first, once the visible part of the page has changed its size.
    placeAll: function() {
      var windows = document.querySelectorAll('#trasol > .window');
      for (var i = 0; i < windows.length; ++i)
        TrasolPage.place(windows[i], i ? windows[i - 1] : null);
    },
    placesOnResize: false,
    // The most of a file that is copied into the program's memory: the largest cap of the program's
    // readers (64 MiB, of a workbook). Of a larger file as much and one byte more is copied, which the
    // program refuses as larger than its cap, as it would the whole file, without the page ever holding
    // the whole of a file of gigabytes.
    uploadLimit: 64 * 1024 * 1024,

    // Copies a file the user gave the page into the program's memory, as /uploads/<n>/<its name>; a
    // promise of that path.
    upload: function(file) {
      return file.slice(0, TrasolPage.uploadLimit + 1).arrayBuffer().then(function(bytes) {
        var folder = '/uploads/' + (++TrasolPage.uploads);
        FS.mkdirTree(folder);
        var path = folder + '/' + file.name;
        FS.writeFile(path, new Uint8Array(bytes));
        return path;
      });
    },
  },

  trasol_page_root__deps: ['$TrasolPage'],
  trasol_page_root: function() {
    return TrasolPage.add(document.getElementById('trasol'));
  },

  trasol_page_create__deps: ['$TrasolPage'],
  trasol_page_create: function(tag) {
    return TrasolPage.add(document.createElement(UTF8ToString(tag)));
  },

  // The number is handed out again; the element stays where it is in the page.
  trasol_page_release__deps: ['$TrasolPage'],
  trasol_page_release: function(number) {
    if (number === 0 || !TrasolPage.elements[number])
      return;
    TrasolPage.elements[number] = null;
    TrasolPage.unused.push(number);
  },

  trasol_page_append__deps: ['$TrasolPage'],
  trasol_page_append: function(parent, child) {
    TrasolPage.element(parent).appendChild(TrasolPage.element(child));
  },

  trasol_page_remove__deps: ['$TrasolPage'],
  trasol_page_remove: function(number) {
    TrasolPage.element(number).remove();
  },

  trasol_page_set_attribute__deps: ['$TrasolPage'],
  trasol_page_set_attribute: function(number, name, value) {
    TrasolPage.element(number).setAttribute(UTF8ToString(name), UTF8ToString(value));
  },

  trasol_page_remove_attribute__deps: ['$TrasolPage'],
  trasol_page_remove_attribute: function(number, name) {
    TrasolPage.element(number).removeAttribute(UTF8ToString(name));
  },

  // Through the style object, which a Content-Security-Policy without inline styles allows.
  trasol_page_set_style__deps: ['$TrasolPage'],
  trasol_page_set_style: function(number, property, value) {
    TrasolPage.element(number).style.setProperty(UTF8ToString(property), UTF8ToString(value));
  },

  trasol_page_set_text__deps: ['$TrasolPage'],
  trasol_page_set_text: function(number, text) {
    TrasolPage.element(number).textContent = UTF8ToString(text);
  },

  trasol_page_text__deps: ['$TrasolPage', 'malloc'],
  trasol_page_text: function(number) {
    return TrasolPage.toProgram(TrasolPage.element(number).textContent);
  },

  // The contents of an edit field.
  trasol_page_value__deps: ['$TrasolPage', 'malloc'],
  trasol_page_value: function(number) {
    return TrasolPage.toProgram(TrasolPage.element(number).value);
  },

  // A field given a text shows it from its start: scrolled back in the next frame, before it is painted,
  // so that a change that sets many fields lays the page out once rather than once for each of them.
  trasol_page_set_value__deps: ['$TrasolPage'],
  trasol_page_set_value: function(number, text) {
    var field = TrasolPage.element(number);
    field.value = UTF8ToString(text);
    requestAnimationFrame(function() {
      field.scrollTop = 0;
      field.scrollLeft = 0;
    });
  },

  trasol_page_selected_text__deps: ['$TrasolPage', 'malloc'],
  trasol_page_selected_text: function(number) {
    var field = TrasolPage.element(number);
    var text = field.value === undefined ? '' : field.value.substring(field.selectionStart, field.selectionEnd);
    return TrasolPage.toProgram(text);
  },

  trasol_page_checked__deps: ['$TrasolPage'],
  trasol_page_checked: function(number) {
    return TrasolPage.element(number).checked ? 1 : 0;
  },

  trasol_page_set_checked__deps: ['$TrasolPage'],
  trasol_page_set_checked: function(number, checked) {
    TrasolPage.element(number).checked = checked !== 0;
  },

  // With `selectAll` an edit field's whole text is selected.
  trasol_page_focus__deps: ['$TrasolPage'],
  trasol_page_focus: function(number, selectAll) {
    var element = TrasolPage.element(number);
    element.focus();
    if (selectAll && element.select)
      element.select();
  },

  // The element with the focus, if it has a number: 0 otherwise.
  trasol_page_focused__deps: ['$TrasolPage'],
  trasol_page_focused: function() {
    var element = document.activeElement;
    return element && element.trasolNumber && TrasolPage.elements[element.trasolNumber] === element ?
        element.trasolNumber : 0;
  },

  trasol_page_contains__deps: ['$TrasolPage'],
  trasol_page_contains: function(outer, inner) {
    return TrasolPage.element(outer).contains(TrasolPage.element(inner)) ? 1 : 0;
  },

  // Queues `listener` whenever `type` happens on the element. With `key` only a keydown of that key
  // counts, Ctrl held where it reads "Ctrl+<key>", Shift where it reads "Shift+<key>" (in that order) and
  // no modifier key otherwise, a letter whichever its case; the browser's own action for it is prevented.
  trasol_page_listen__deps: ['$TrasolPage'],
  trasol_page_listen: function(number, type, key, listener) {
    var wanted = UTF8ToString(key);
    var ctrl = wanted.startsWith('Ctrl+');
    if (ctrl)
      wanted = wanted.substring('Ctrl+'.length);
    var shift = wanted.startsWith('Shift+');
    if (shift)
      wanted = wanted.substring('Shift+'.length);
    var letter = wanted.length === 1;
    TrasolPage.element(number).addEventListener(UTF8ToString(type), function(event) {
      if (wanted) {
        var pressed = letter ? event.key.toLowerCase() : event.key;
        if (pressed !== wanted || event.ctrlKey !== ctrl || event.altKey || event.metaKey || event.shiftKey !== shift)
          return;
        event.preventDefault();
        event.stopPropagation();
      }
      TrasolPage.hear(listener);
    });
  },

  // The left button pressed on the canvas, the pointer moved with it held and the button released, each
  // queued with the point in the canvas's pixels. The canvas keeps the pointer until the release, wherever
  // it goes. Moves are handed over once an animation frame at most, the newest one: a drag never has the
  // program draw a position that is already old. A pending move goes before the release. With a `hover`
  // listener (not -1), the moves without a button go to it alike; a press drops a pending one.
  trasol_page_listen_pointer__deps: ['$TrasolPage'],
  trasol_page_listen_pointer: function(number, press, move, release, hover) {
    var canvas = TrasolPage.element(number);
    var held = null;     // the pointer whose button is held
    var pending = null;  // the newest move not yet handed over, and its listener
    var frame = 0;
    var point = function(event) {
      var box = canvas.getBoundingClientRect();
      return [Math.floor((event.clientX - box.left) * canvas.width / box.width),
              Math.floor((event.clientY - box.top) * canvas.height / box.height)];
    };
    var handOver = function() {
      cancelAnimationFrame(frame);
      frame = 0;
      if (pending) {
        TrasolPage.hear(pending.listener, pending.point);
        pending = null;
      }
    };
    canvas.addEventListener('pointerdown', function(event) {
      if (held !== null || event.button !== 0)
        return;
      held = event.pointerId;
      canvas.setPointerCapture(held);
      pending = null;
      TrasolPage.hear(press, point(event));
    });
    canvas.addEventListener('pointermove', function(event) {
      if (held === null ? hover < 0 : event.pointerId !== held)
        return;
      pending = {listener: held === null ? hover : move, point: point(event)};
      if (!frame)
        frame = requestAnimationFrame(handOver);
    });
    var end = function(event) {
      if (event.pointerId !== held)
        return;
      held = null;
      handOver();
      TrasolPage.hear(release, point(event));
    };
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('lostpointercapture', end);
  },

  // The grip in a window's corner, which the left button drags to make the window's client area larger,
  // never smaller than `minWidth` × `minHeight` CSS pixels nor beyond the visible part of the page; the
  // grip keeps the pointer until the release. Each new size is queued, once an animation frame at most,
  // with the width and height as its point; the client area takes it at once.
  trasol_page_listen_resize__deps: ['$TrasolPage'],
  trasol_page_listen_resize: function(gripNumber, clientNumber, minWidth, minHeight, resized) {
    var grip = TrasolPage.element(gripNumber), client = TrasolPage.element(clientNumber);
    var held = null, start = null, pending = null, frame = 0;
    var handOver = function() {
      cancelAnimationFrame(frame);
      frame = 0;
      if (pending) {
        TrasolPage.hear(resized, pending);
        pending = null;
      }
    };
    grip.addEventListener('pointerdown', function(event) {
      if (held !== null || event.button !== 0)
        return;
      event.preventDefault();
      held = event.pointerId;
      grip.setPointerCapture(held);
      // A window scaled down to fit moves its edge by less than the pointer moves.
      var box = client.getBoundingClientRect();
      start = {x: event.clientX, y: event.clientY, width: client.offsetWidth, height: client.offsetHeight,
               scale: box.width / client.offsetWidth, left: box.left, top: box.top};
    });
    grip.addEventListener('pointermove', function(event) {
      if (event.pointerId !== held)
        return;
      // The frame's border, a pixel on each side, stays in view too.
      var view = document.documentElement;
      var width = start.width + (event.clientX - start.x) / start.scale;
      var height = start.height + (event.clientY - start.y) / start.scale;
      width = Math.round(Math.max(minWidth, Math.min(width, (view.clientWidth - start.left) / start.scale - 2)));
      height = Math.round(Math.max(minHeight, Math.min(height, (view.clientHeight - start.top) / start.scale - 2)));
      client.style.width = width + 'px';
      client.style.height = height + 'px';
      pending = [width, height];
      if (!frame)
        frame = requestAnimationFrame(handOver);
    });
    var end = function(event) {
      if (event.pointerId !== held)
        return;
      held = null;
      handOver();
    };
    grip.addEventListener('pointerup', end);
    grip.addEventListener('lostpointercapture', end);
  },

  // The point of the pointer event being handled.
  trasol_page_event_point__deps: ['$TrasolPage'],
  trasol_page_event_point: function(x, y) {
    HEAP32[x >> 2] = TrasolPage.detail[0];
    HEAP32[y >> 2] = TrasolPage.detail[1];
  },

  // The path of the file the event being handled brought into the program's memory.
  trasol_page_event_path__deps: ['$TrasolPage', 'malloc'],
  trasol_page_event_path: function() {
    return TrasolPage.toProgram(String(TrasolPage.detail));
  },

  // Files dropped anywhere on the page go to the topmost window that takes them (see
  // trasol_page_accept_file_drops), one event each, in the program's memory; where none does, nothing
  // happens. The browser never opens a dropped file in place of the page. Dragged text is left to the
  // browser, which drops it into an edit field.
  trasol_page_route_file_drops__deps: ['$TrasolPage'],
  trasol_page_route_file_drops: function() {
    var carriesFiles = function(event) {
      return Array.prototype.indexOf.call(event.dataTransfer.types, 'Files') >= 0;
    };
    var taker = function() {
      var windows = document.querySelectorAll('#trasol > .window');
      for (var i = windows.length - 1; i >= 0; --i) {
        if (windows[i].trasolDropListener)
          return windows[i].trasolDropListener;
      }
      return 0;
    };
    var offer = function(event) {
      if (!carriesFiles(event))
        return;
      event.preventDefault();
      event.dataTransfer.dropEffect = taker() ? 'copy' : 'none';
    };
    document.addEventListener('dragenter', offer);
    document.addEventListener('dragover', offer);
    document.addEventListener('drop', function(event) {
      if (!carriesFiles(event))
        return;
      event.preventDefault();
      var listener = taker();
      if (!listener)
        return;
      Array.prototype.reduce.call(event.dataTransfer.files, function(earlier, file) {
        return earlier.then(function() { return TrasolPage.upload(file); })
            .then(function(path) { TrasolPage.hear(listener, path); }, function() {});
      }, Promise.resolve());
    });
  },

  // The window `frame` takes dropped files: `listener` hears each.
  trasol_page_accept_file_drops__deps: ['$TrasolPage'],
  trasol_page_accept_file_drops: function(frame, listener) {
    TrasolPage.element(frame).trasolDropListener = listener;
  },

  // The browser's file chooser, offering the files `accept` names (".trasol"; all when empty): `chosen`
  // hears the chosen file, put into the program's memory, `cancelled` that the chooser was closed without
  // one. The browser shows a chooser only while the user's own action lasts; without one there is
  // nothing to wait for, and the chooser counts as cancelled.
  trasol_page_choose_file__deps: ['$TrasolPage'],
  trasol_page_choose_file: function(accept, chosen, cancelled) {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = UTF8ToString(accept);
    input.hidden = true;
    input.className = 'file-chooser';
    var answered = false;
    var answer = function(listener, path) {
      if (answered)
        return;
      answered = true;
      input.remove();
      TrasolPage.hear(listener, path);
    };
    input.addEventListener('change', function() {
      if (!input.files.length) {
        answer(cancelled);
        return;
      }
      TrasolPage.upload(input.files[0]).then(function(path) { answer(chosen, path); },
                                             function() { answer(cancelled); });
    });
    input.addEventListener('cancel', function() { answer(cancelled); });
    document.body.appendChild(input);
    if (navigator.userActivation && !navigator.userActivation.isActive)
      answer(cancelled);
    else
      input.click();
  },

  // Ctrl+Enter breaks the line in a multi-line field, where Enter alone belongs to the dialog.
  trasol_page_break_lines_on_ctrl_enter__deps: ['$TrasolPage'],
  trasol_page_break_lines_on_ctrl_enter: function(number) {
    var field = TrasolPage.element(number);
    field.addEventListener('keydown', function(event) {
      if (event.key === 'Enter' && event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
        field.setRangeText('\n', field.selectionStart, field.selectionEnd, 'end');
        field.dispatchEvent(new Event('input', {bubbles: true}));  // typed, as any other key's text
      }
    });
  },

  // Tab and Shift+Tab go round the focusable elements inside the element instead of leaving it.
  trasol_page_keep_tab_inside__deps: ['$TrasolPage'],
  trasol_page_keep_tab_inside: function(number) {
    var root = TrasolPage.element(number);
    root.addEventListener('keydown', function(event) {
      if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey)
        return;
      var stops = Array.prototype.filter.call(
          root.querySelectorAll('button, input, textarea, [tabindex]'),
          function(element) {
            return element.tabIndex >= 0 && !element.disabled && element.getClientRects().length > 0 &&
                (element.type !== 'radio' || element.checked || !root.querySelector(
                    'input[type=radio][name="' + element.name + '"]:checked'));
          });
      if (!stops.length)
        return;
      var first = stops[0];
      var last = stops[stops.length - 1];
      var at = document.activeElement;
      if (event.shiftKey && (at === first || !root.contains(at))) {
        event.preventDefault();
        last.focus();
      } else if (!event.shiftKey && (at === last || !root.contains(at))) {
        event.preventDefault();
        first.focus();
      }
    });
  },

  // Puts the frame and its backdrop on top of the page's windows, centred over the window it covers (over
  // the visible part of the page when it covers none), and makes the windows below inert. The focus and
  // the page's title are kept, to be given back when the window closes; the title shows the caption.
  trasol_page_open_window__deps: ['$TrasolPage'],
  trasol_page_open_window: function(backdrop, frame, caption) {
    var page = document.getElementById('trasol');
    var windows = page.querySelectorAll(':scope > .window');
    var below = windows.length ? windows[windows.length - 1] : null;
    windows.forEach(function(window) { window.inert = true; });
    var element = TrasolPage.element(frame);
    element.trasolReturnFocus = document.activeElement;
    element.trasolReturnTitle = document.title;
    // A press of the mouse button on the backdrop or on the window's bare surface leaves the focus
    // where it is, as a dialog's keyboard focus stays with its control; a control that takes the focus
    // takes it.
    var keepFocus = function(event) {
      if (!event.target.closest('button, input, textarea, label, [tabindex="0"]'))
        event.preventDefault();
    };
    var cover = TrasolPage.element(backdrop);
    cover.addEventListener('mousedown', keepFocus);
    element.addEventListener('mousedown', keepFocus);
    page.appendChild(cover);
    page.appendChild(element);
    var title = UTF8ToString(caption);
    if (title)
      document.title = title;
    TrasolPage.place(element, below);
    if (!TrasolPage.placesOnResize) {
      TrasolPage.placesOnResize = true;
      window.addEventListener('resize', TrasolPage.placeAll);
    }
  },

  trasol_page_close_window__deps: ['$TrasolPage'],
  trasol_page_close_window: function(backdrop, frame) {
    var element = TrasolPage.element(frame);
    TrasolPage.element(backdrop).remove();
    element.remove();
    var windows = document.querySelectorAll('#trasol > .window');
    if (windows.length)
      windows[windows.length - 1].inert = false;
    document.title = element.trasolReturnTitle;
    var focus = element.trasolReturnFocus;
    if (focus && focus.isConnected && !focus.closest('[inert]'))
      focus.focus();
  },

  // Picture `picture` (SVG) drawn inside the element, in a shadow tree of its own so that the names inside
  // one picture cannot meet those of another. The element takes the picture's size, or `width` × `height`
  // pixels when they are positive. Returns 0 when there is no such picture.
  trasol_page_show_picture__deps: ['$TrasolPage'],
  trasol_page_show_picture: function(number, picture, width, height) {
    var markup = trasolPictures[picture];
    if (!markup)
      return 0;
    var host = TrasolPage.element(number);
    var tree = host.attachShadow({mode: 'open'});
    tree.innerHTML = markup;
    var svg = tree.querySelector('svg');
    if (width > 0 && height > 0) {
      svg.setAttribute('width', width);
      svg.setAttribute('height', height);
    }
    svg.style.display = 'block';
    host.style.width = svg.getAttribute('width') + 'px';
    host.style.height = svg.getAttribute('height') + 'px';
    return 1;
  },

  trasol_page_set_icon: function(picture) {
    var markup = trasolPictures[picture];
    var link = document.querySelector('link[rel=icon]');
    if (markup && link)
      link.href = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(markup);
  },

  // A canvas is cleared by setting its width anew, which also resets its drawing state (its font among
  // it): WebKit then drops what was drawn on the canvas but not yet painted, where after a clearRect it
  // would still paint it, under the new drawing, in the next frame (a key that selects a wire and the next
  // one that moves it, both drawn before a frame, cost 50 ms and more there with the field map shown).
  trasol_canvas_clear__deps: ['$TrasolPage'],
  trasol_canvas_clear: function(number) {
    var canvas = TrasolPage.element(number);
    canvas.width = canvas.width;
    canvas.trasolFont = null;
  },

  // Canvas: runs of pixels filled in one colour (x, y, width, height for each run), and text. The runs,
  // whole pixels all, are filled as one path: the same pixels as a rectangle filled for each, in WebKit
  // in little more than half the time (a chart's curves are thousands of runs).
  trasol_canvas_fill__deps: ['$TrasolPage'],
  trasol_canvas_fill: function(number, bgr, runs, count) {
    var context = TrasolPage.element(number).getContext('2d');
    context.fillStyle = TrasolPage.colour(bgr);
    context.beginPath();
    for (var i = 0; i < count; ++i) {
      var at = (runs >> 2) + 4 * i;
      context.rect(HEAP32[at], HEAP32[at + 1], HEAP32[at + 2], HEAP32[at + 3]);
    }
    context.fill();
  },

  // Text in the page's sans at `pixels` em size, the baseline `ascent` pixels below the top-left corner
  // (x, y), turned counter-clockwise by `tenths` of a degree about that corner. The font is set only when
  // it changes (a canvas keeps it until it is cleared): a browser reads a font anew from its text each time
  // it is set, and a save and restore round each text undid it again.
  trasol_canvas_text__deps: ['$TrasolPage'],
  trasol_canvas_text: function(number, x, y, tenths, pixels, weight, ascent, bgr, text) {
    var canvas = TrasolPage.element(number);
    var context = canvas.getContext('2d');
    var font = weight + ' ' + pixels + 'px "Liberation Sans"';
    if (canvas.trasolFont !== font) {
      context.font = font;
      canvas.trasolFont = font;
    }
    context.fillStyle = TrasolPage.colour(bgr);
    if (tenths % 3600 === 0) {
      context.setTransform(1, 0, 0, 1, x, y);
    } else {
      var angle = -tenths * Math.PI / 1800;
      context.setTransform(Math.cos(angle), Math.sin(angle), -Math.sin(angle), Math.cos(angle), x, y);
    }
    context.fillText(UTF8ToString(text), 0, ascent);
    context.setTransform(1, 0, 0, 1, 0, 0);
  },

  // Hands `size` bytes at `bytes` to the browser as a download named `name`.
  trasol_page_download__deps: ['$TrasolPage'],
  trasol_page_download: function(name, bytes, size) {
    var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'application/octet-stream'});
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    link.click();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
  },

  // Puts an image of the canvas alone on the printed page, in place of the last one, and opens the
  // browser's print dialog once the image is ready, with the document's name as the page's title (which a
  // PDF printer offers as the file name). An image, not the canvas itself, which some engines (WebKit)
  // print as a black box; the canvas, of a page's size, is let go.
  trasol_page_print__deps: ['$TrasolPage'],
  trasol_page_print: function(canvas, name) {
    var image = document.createElement('img');
    image.className = 'printed-page';
    image.alt = UTF8ToString(name);
    image.src = TrasolPage.element(canvas).toDataURL('image/png');
    document.getElementById('print').replaceChildren(image);
    var print = function() {
      var title = document.title;
      document.title = image.alt;
      window.print();
      document.title = title;
    };
    image.decode().then(print, print);
  },

  // The program's windows are gone: the notice takes their place at the top of the page, its button
  // ready for Enter.
  trasol_page_end: function() {
    document.getElementById('trasol').hidden = true;
    document.getElementById('ended').hidden = false;
    window.scrollTo(0, 0);
    document.getElementById('restart').focus();
  },

  // Waits for the next event a listener hears and returns the listener's number.
  trasol_page_hear_after__deps: ['$TrasolPage'],
  trasol_page_hear_after: function(listener, milliseconds) {
    clearTimeout(TrasolPage.waits[listener]);
    TrasolPage.waits[listener] = setTimeout(function() {
      delete TrasolPage.waits[listener];
      TrasolPage.hear(listener, null);
    }, milliseconds);
  },
  trasol_page_wait__deps: ['$TrasolPage'],
  trasol_page_wait: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      if (TrasolPage.queue.length)
        wakeUp(TrasolPage.take());
      else
        TrasolPage.wake = wakeUp;
    });
  },
});
