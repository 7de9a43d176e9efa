function onCrí €Ãtí €() {
  vÃr x = 1;
  trÃce('a' + x);
}
ÿþø