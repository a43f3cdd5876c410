// The result's own pictures.
local art = import 'lib/art.libsonnet';
local icons = import 'lib/icons.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local words(text, size, metal) =
  local letters(style) =
    svg.group(svg.text(0, 0.33 * size, text, size, style { letter_spacing: size / 14 }), { transform: 'skewX(-10)' });
  [
    svg.linear('words', [[0.25, metal.light], [0.6, metal.base], [0.95, metal.dark]]),
    svg.blurred(size / 9, letters(svg.fill(metal.base, 0.55))),
    letters(svg.fill(svg.url('words'))),
  ];

local stamp(text, metal) = svg.centred(200, 48, [
  svg.cutRect(-92, -18, 184, 36, 10, svg.fill(metal.base, 0.14) + svg.stroke(metal.base, 1.5, 0.9)),
  words(text, 22, metal),
]);

local outcome(text, metal) = svg.centred(360, 96, [
  svg.linear('band', [
    [0, palette.night, 0],
    [0.25, palette.night, 0.85],
    [0.75, palette.night, 0.85],
    [1, palette.night, 0],
  ], to=[1, 0]),
  svg.linear('edge', [[0, metal.base, 0], [0.5, metal.base, 1], [1, metal.base, 0]], to=[1, 0]),
  svg.rect(-180, -36, 360, 72, svg.fill(svg.url('band'))),
  [svg.rect(-180, y, 360, 1.5, svg.fill(svg.url('edge'))) for y in [-36, 34.5]],
  words(text, 60, metal),
]);

local vote(icon, ground, ink) =
  svg.picture(128, 48, [svg.cutRect(0.75, 0.75, 126.5, 46.5, 12, ground), icons.draw(icon, 28, 24, 24, ink)]);
local votes(icon, colour) = {
  ['result/' + icon + '_off.png']:
    vote(icon, svg.fill(palette.navy, 0.9) + svg.stroke(palette.slate, 1.5, 0.7), palette.pale),
  ['result/' + icon + '_on.png']: vote(icon, svg.fill(colour, 0.25) + svg.stroke(colour, 2), colour),
};

local seriesMark(icon, colour) = svg.centred(32, 32, [
  svg.circle(0, 0, 14, svg.fill(colour)),
  icons.draw(icon, 0, 0, 17, palette.night, 3.5),
]);

votes('like', palette.cyan) + votes('dislike', palette.pink) + {
  'result/stamp_excellent.png': stamp('EXCELLENT', palette.rank.aaa),
  'result/stamp_fc.png': stamp('FULL COMBO', palette.rank.a),
  'result/stamp_clear.png': stamp('CLEAR', palette.rank.b),
  'result/stamp_failed.png': stamp('FAILED', palette.tier.Challenger),
  'result/win.png': outcome('WIN', palette.rank.aa),
  'result/lose.png': outcome('LOSE', palette.rank.d),
  'result/first_excellent.png': svg.centred(720, 112, words('FIRST EXCELLENT', 64, palette.rank.aa), 1.5),
  'result/trophy.png': svg.centred(224, 224, [
    art.metalPaint('cup', palette.grade.gold),
    svg.polygon(svg.regular(6, 104), svg.fill(svg.url('cup'))),
    svg.polygon(svg.regular(6, 90), svg.fill(palette.navy) + svg.stroke(palette.grade.gold.dark, 3)),
    svg.glowing(4, icons.draw('trophy', 0, 2, 104, palette.gold, 1.8), 0.7),
  ]),

  'result/series_none.png': svg.centred(32, 32, svg.circle(0, 0, 13, svg.fill(palette.night, 0.7)
                                                                     + svg.stroke(palette.slate, 1.5))),
  'result/series_won.png': seriesMark('check', palette.green),
  'result/series_lost.png': seriesMark('close', palette.red),

}
