// Every set of digit pictures.
local art = import 'lib/art.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local blank = { text: '0', opacity: 0.2 };
local point(width) = { text: '.', width: width };
local percent(width) = { text: '%', width: width };

art.digitSet('section-num-18pt-', 13, 22, 20, extras={ '0b': blank })
+ art.digitSet('section-num-32pt-', 24, 40, 38, extras={ '0b': blank })
+ art.digitSet('number_40pt_', 28, 48, 44, extras={ deactive_0: blank })
+ art.digitSet('play-pane-num-large-', 20, 34, 32, extras={ '0-deactive': blank, dot: point(8) })
+ art.digitSet('play-pane-num-med-', 14, 34, 22, extras={ percent: percent(20) }, baseline=10.5)
+ art.digitSet('play-pane-num-small-', 9, 16, 14)
+ {
  // Off centre, because a decimal number sets its point close to the ones digit.
  'section-num-32pt-dot.png': svg.centred(12, 40, svg.text(3, 12.5, '.', 34, svg.fill(palette.white))),
  // As wide as a digit, because a decimal number spaces its suffix like one.
  'section-num-32pt-per.png': svg.centred(24, 40, svg.text(1, 12.5, '%', 24, svg.fill(palette.pale))),

  // One strip of 14-point cells: 1 to 9, then 0.
  'play-judgetext-combonum.png': svg.picture(140, 26, [
    svg.text(14 * cell + 7, 20.5, '' + (cell + 1) % 10, 22, svg.fill(palette.white))
    for cell in std.range(0, 9)
  ]),
}
