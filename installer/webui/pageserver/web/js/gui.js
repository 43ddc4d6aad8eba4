// Shows or hides the settings that depend on a check box.
function doOnOff(box, id) {
  document.getElementById(id).style.display = box.checked ? 'block' : 'none';
}

// The same the other way round: the element shows while the box is clear.
function doRevOnOff(box, id) {
  document.getElementById(id).style.display = box.checked ? 'none' : 'block';
}

// Every form that posts waits for its answer alike, a page's for the back end and the
// login form for the password check: from the press on its submit buttons stay pressed
// and its note (the element marked data-wait-note in it) is shown, whichever page it is
// on. A submission that a page's own handler stopped is left alone. A page the browser
// brings back from its history (Back after the form went) has its buttons as they were
// before the press and its note hidden.
(function () {
  var submitControls = 'button[type="submit"], button:not([type]), input[type="submit"], input[type="image"]';

  document.addEventListener('submit', function (event) {
    var form = event.target;
    if (event.defaultPrevented || String(form.method).toLowerCase() !== 'post') return;
    Array.prototype.forEach.call(form.querySelectorAll(submitControls), function (button) {
      button.setAttribute('data-was-disabled', button.disabled ? 'yes' : 'no');
      button.disabled = true;
    });
    var note = form.querySelector('[data-wait-note]');
    if (note) note.style.display = 'block';
  });

  window.addEventListener('pageshow', function (event) {
    if (!event.persisted) return;
    Array.prototype.forEach.call(document.querySelectorAll('[data-was-disabled]'), function (button) {
      button.disabled = button.getAttribute('data-was-disabled') === 'yes';
      button.removeAttribute('data-was-disabled');
    });
    Array.prototype.forEach.call(document.querySelectorAll('[data-wait-note]'), function (note) {
      note.style.display = 'none';
    });
  });
})();
