function onCreate() {
  var