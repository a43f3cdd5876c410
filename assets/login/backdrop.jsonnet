// What stands behind and over the title and the login scene: the sky, the rings and the loading indicator.
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';

local tick(angle, inner, outer, style) =
  local from = svg.polar(inner, angle), to = svg.polar(outer, angle);
  svg.line(from[0], from[1], to[0], to[1], style);

local satellite(radius, angle, size, colour) =
  local at = svg.polar(radius, angle);
  [svg.haze(at[0], at[1], 4 * size, 4 * size, colour), svg.circle(at[0], at[1], size, svg.fill(palette.white))];

// Sixteen frames in a grid that is read column by column.
local spinnerFrame(frame) = svg.at(32 + 64 * std.floor(frame / 4), 32 + 64 * (frame % 4), [
  svg.circle(0, 0, 22, svg.outline(palette.steel, 2)),
  [svg.arc(0, 0, 22, -30 * i, 0, svg.outline(palette.cyan, 3, 0.3)) for i in std.range(1, 5)],
  svg.circle(0, -22, 4.5, svg.fill(palette.white)),
  svg.circle(0, 0, 6, svg.fill(palette.pink)),
], turn=22.5 * frame);

{
  // The scene rises while an on-screen keyboard covers it; the ground goes on below the screen for that.
  'StartBackLayer.csb': ui.root([
    ui.panel('ground', [0, -128], [ui.width, 128]) { fill: palette.night },
    ui.backdrop(),
    ui.sprite('mist', 'login/mist.png', [568, 150]) { size: [ui.width + 32, 340], z: 2 },
  ]),
  // Lies over the drifting squares, and makes them part of the night.
  'login/mist.png': svg.picture(16, 340, [
    svg.linear('mist', [[0, '#0E3A9C', 0], [0.4, '#0C3390', 0.4], [0.7, '#08205F', 0.62], [0.94, palette.night, 0.9]]),
    svg.rect(0, 0, 16, 340, svg.fill(svg.url('mist'))),
  ], 1),

  'title-bg-circle-01.png': svg.centred(560, 560, [
    svg.radial('disc', [
      [0.2, palette.night, 0.75],
      [0.75, palette.navy, 0.55],
      [0.97, palette.blue, 0.2],
      [1, palette.cyan, 0.3],
    ]),
    svg.circle(0, 0, 244, svg.fill(svg.url('disc')) + svg.stroke(palette.cyan, 1, 0.45)),
    [svg.circle(0, 0, radius, svg.outline(palette.pale, 1, 0.1)) for radius in [164, 204]],
    [tick(angle, 150, 278, svg.stroke(palette.pale, 1, 0.16)) for angle in [63.4, 116.6, 243.4, 296.6]],
  ], 1.5),
  'title-bg-circle-02.png': svg.centred(600, 600, [
    [tick(3 * i, 254, if i % 10 == 0 then 266 else 259, svg.stroke(palette.pale, 1, 0.45)) for i in std.range(0, 119)],
    svg.glowing(3, [
      svg.arc(0, 0, 276, 10, 96, svg.outline(palette.cyan, 2.5)),
      svg.arc(0, 0, 276, 190, 238, svg.outline(palette.pink, 2.5)),
    ]),
    [svg.arc(0, 0, 276, span[0], span[1], svg.outline(palette.pale, 1, 0.3)) for span in [[104, 182], [246, 362]]],
  ], 1.5),
  'title-bg-circle-03.png': svg.centred(660, 660, [
    svg.circle(0, 0, 304, svg.outline(palette.pale, 2.5, 0.22)),
    svg.arc(0, 0, 304, 262, 310, svg.outline(palette.cyan, 2.5, 0.7)),
    satellite(304, 310, 4, palette.cyan),
    satellite(304, 125, 3, palette.pink),
  ], 1),

  'login/spinner.png': svg.picture(256, 256, [spinnerFrame(frame) for frame in std.range(0, 15)]),
  'LoadingLayer.csb': ui.root([
    ui.veil(pos=ui.centre) { fill: palette.night + 'E0' },
    ui.sprite('Progress', 'login/spinner.png', [568, 336]) { size: [80, 80] },
    ui.caption('loading_text', 'LOADING', [570, 272]),
  ]),
}
+ ui.localized('RetryLayer', function(tr) ui.root([
  ui.glow('shade', [568, 120], [640, 200], palette.night) { additive: false },
  ui.text('reason', tr('The server did not answer.', '서버가 응답하지 않습니다.', 'サーバーが応答しません。'), [568, 152]),
  ui.button('retry', [568, 100], [208, 52], tr('TRY AGAIN', '다시 시도', 'もう一度試す')),
]) + ui.hidden)
