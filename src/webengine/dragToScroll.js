// A mouse drag scrolls the page as a finger would, and is then no click.
const threshold = 6;
let drag = null;

addEventListener("mousedown", (event) => {
  const editing = event.target.closest?.("input, textarea, select, [contenteditable]");
  drag = editing ? null : { startY: event.clientY, startScroll: scrollY, moved: false };
}, true);

addEventListener("mousemove", (event) => {
  if (!drag || event.buttons !== 1) return;
  const distance = drag.startY - event.clientY;
  drag.moved ||= Math.abs(distance) > threshold;
  if (drag.moved) scrollTo(scrollX, drag.startScroll + distance);
}, true);

addEventListener("click", (event) => {
  if (drag?.moved) {
    event.preventDefault();
    event.stopPropagation();
  }
  drag = null;
}, true);

for (const type of ["selectstart", "dragstart"]) {
  addEventListener(type, (event) => drag && event.preventDefault(), true);
}
