// Start-up of the page, before the program runs: the program's name, and the page's sans.

// The application's title is the program file's name without its extension: here the page's file name.
Module['thisProgram'] = (function() {
  try {
    return decodeURIComponent(location.pathname.split('/').pop()) || 'trasol';
  } catch (malformed) {
    return 'trasol';
  }
})();

// Liberation Sans, which has Arial's metrics, is in the page (fonts.js) so that every browser measures the
// dialogs, the pictures and the chart alike: it serves the dialogs and the canvas as "Liberation Sans" and
// the pictures as "Arial". The program starts once it is ready.
Module['preRun'] = [function() {
  addRunDependency('fonts');
  var faces = [];
  trasolFonts.forEach(function(font) {
    var source = 'url(data:font/ttf;base64,' + font.data + ')';
    ['Liberation Sans', 'Arial'].forEach(function(family) {
      var face = new FontFace(family, source, {weight: font.weight, style: font.style});
      document.fonts.add(face);
      faces.push(face.load());
    });
  });
  Promise.all(faces).finally(function() { removeRunDependency('fonts'); });
}];

document.getElementById('restart').addEventListener('click', function() { location.reload(); });
