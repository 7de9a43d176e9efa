function onCreate() {
  var