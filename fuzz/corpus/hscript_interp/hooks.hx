var beats = 0;
var notes = [];
var names = ["left" => 0, "down" => 1];
function onCreate() {
    for (i in 0...8) notes.push({time: i * 0.5, lane: i % 4});
    names.set("up", 2);
}
function onBeatHit() {
    beats++;
    if (beats % 4 == 0) trace('bar ' + (beats >> 2));
    switch (beats) { case 1, 2: beats += 0; case _: }
}
function onUpdate(elapsed:Float) {
    var total = 0.0;
    for (n in notes) total += n.time * elapsed;
    return total > 10 ? "far" : null;
}
