// Shows or hides the settings that depend on a check box.
function doOnOff(box, id) {
  document.getElementById(id).style.display = box.checked ? 'block' : 'none';
}

// The same the other way round: the element shows while the box is clear.
function doRevOnOff(box, id) {
  document.getElementById(id).style.display = box.checked ? 'none' : 'block';
}

// A form whose answer the back end takes long to give: its button stays pressed and
// the note says what is going on, so that nobody sends the form twice or thinks it
// lost. Called from the form's submit handler; the next page ends the wait.
function waitForBackend(buttonId, noteId) {
  document.getElementById(buttonId).disabled = true;
  document.getElementById(noteId).style.display = 'block';
}
