function onCreate() {
 var m = ["a" => [1, 2, {x: (3 + 