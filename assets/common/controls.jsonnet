// The pictures behind the components of lib/ui.libsonnet.
local art = import 'lib/art.libsonnet';
local icons = import 'lib/icons.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local panel(accent, opacity) = svg.picture(128, 128, art.glass(128, 128, accent, opacity=opacity));

local button(top, bottom, rim, rimOpacity=0.7) = svg.picture(64, 52, [
  svg.linear('face', [top, bottom]),
  svg.cutRect(0.75, 0.75, 62.5, 50.5, 12, svg.fill(svg.url('face')) + svg.stroke(rim, 1.5, rimOpacity)),
]);
local buttons(kind, top, bottom, rim) = {
  ['ui/button_' + kind + '.png']: button(top, bottom, rim),
  ['ui/button_' + kind + '_pressed.png']: button(bottom, bottom, palette.white),
};

local bar(from, to) =
  svg.picture(64, 12, [svg.linear('bar', [from, to]), svg.rect(0, 0, 64, 12, svg.fill(svg.url('bar')), 6)]);
local recess = svg.fill(palette.night, 0.75) + svg.stroke(palette.steel, 1);
local toggle(ground, knobX, knob) =
  svg.centred(72, 44, [svg.rect(-31, -15, 62, 30, ground, 15), svg.circle(knobX, 0, 11, svg.fill(knob))]);

buttons('primary', '#6BF5FF', '#1CB9E8', '#C4FBFF')
+ buttons('accent', '#FFA8FF', '#D862F0', '#FFE0FF')
+ buttons('gold', '#FFE694', '#F2AE2E', '#FFF4C2')
+ buttons('plain', '#22366E', '#152250', '#6C93C4')
+ {
  ['ui/icon/' + name + '.png']: svg.centred(26, 26, icons.draw(name, 0, 0, 24, palette.white), 4)
  for name in icons.names
}
+ { ['ui/' + name + '.png']: svg.centred(48, 48, art.currency[name], 3) for name in ['zd', 'form'] }
+ {
  'ui/panel_glass.png': panel(palette.cyan, 0.8),
  'ui/panel_solid.png': panel(palette.cyan, 0.98),
  'ui/panel_pink.png': panel(palette.pink, 0.98),
  'ui/panel_gold.png': panel(palette.gold, 0.88),
  'ui/well.png': svg.picture(32, 32, svg.cutRect(0.5, 0.5, 31, 31, 8, recess)),
  'ui/plate.png': svg.picture(32, 32, svg.cutRect(0, 0, 32, 32, 8, svg.fill(palette.white))),
  'ui/pressed.png': svg.picture(32, 32, svg.cutRect(0, 0, 32, 32, 8, svg.fill(palette.cyan, 0.22))),
  'ui/rule.png': svg.picture(256, 2, [
    svg.linear('rule', [[stop[0], palette.white, stop[1]] for stop in [[0, 0], [0.2, 1], [0.8, 1], [1, 0]]], to=[1, 0]),
    svg.rect(0, 0.5, 256, 1, svg.fill(svg.url('rule'))),
  ]),
  'ui/glow.png': svg.centred(128, 128, svg.haze(0, 0, 64, 64, palette.white), 1),
  'ui/ring.png': svg.centred(272, 272, svg.glowing(4, svg.circle(0, 0, 120, svg.outline(palette.white, 2)))),
  'ui/sparkle.png': svg.centred(48, 48, svg.glowing(3, svg.sparkle(0, 0, 18, svg.fill(palette.white)))),

  'ui/button_disabled.png': button('#55678F', '#44547C', palette.slate, 0.4),
  'ui/button_glow.png': svg.picture(80, 80, [
    svg.blurred(5, svg.cutRect(16, 16, 48, 48, 12, svg.outline(palette.white, 6))),
    svg.cutRect(16, 16, 48, 48, 12, svg.fill(palette.white, 0.12) + svg.stroke(palette.white, 1.5)),
  ]),

  'ui/check_off.png': svg.centred(44, 44, svg.cutRect(-15, -15, 30, 30, 7, recess + svg.stroke(palette.slate, 1.5))),
  'ui/check_on.png': svg.centred(44, 44, [
    svg.glowing(3, svg.cutRect(-16, -16, 32, 32, 7, svg.fill(palette.cyan)), 0.6),
    icons.draw('check', 0, 0, 21, palette.night, 3.5),
  ]),
  'ui/toggle_off.png': toggle(recess + svg.stroke(palette.slate, 1.5), -16, palette.slate),
  'ui/toggle_on.png': toggle(svg.fill(palette.cyan) + svg.stroke(palette.cyan, 2), 16, palette.navy),

  'ui/track.png': svg.picture(64, 12, svg.rect(0.5, 0.5, 63, 11, recess, 5.5)),
  'ui/bar_cyan.png': bar('#8CF8FF', '#1CB9E8'),
  'ui/bar_pink.png': bar('#FFB8FF', '#D862F0'),
  'ui/bar_gold.png': bar('#FFE694', '#F2AE2E'),
  'ui/bar_white.png': bar(palette.white, palette.white),
  'ui/thumb.png': svg.centred(48, 48, [
    svg.haze(0, 0, 24, 24, palette.cyan),
    svg.circle(0, 0, 13, svg.fill(palette.white)),
    svg.circle(0, 0, 5, svg.fill('#1CB9E8')),
  ]),
}
