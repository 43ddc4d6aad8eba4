// Shows or hides the settings that depend on a check box.
function doOnOff(box, id) {
  document.getElementById(id).style.display = box.checked ? 'block' : 'none';
}

// The same the other way round: the element shows while the box is clear.
function doRevOnOff(box, id) {
  document.getElementById(id).style.display = box.checked ? 'none' : 'block';
}
