// The pictures of music selection.
local art = import 'lib/art.libsonnet';
local badges = import 'lib/badges.libsonnet';
local icons = import 'lib/icons.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local folderKinds = {
  black: { colour: palette.white, icon: 'music' },
  blue: { colour: palette.blue, icon: 'folder' },
  cyan: { colour: palette.cyan, icon: 'orbit' },
  green: { colour: palette.green, icon: 'star' },
};

// The all-songs folder has no title of its own, so its picture carries one.
local folder(name, open) =
  local kind = folderKinds[name];
  local ground = if open then ['#1F3C86', '#14275E'] else ['#182760', '#0E173C'];
  local rim = if open then svg.stroke(palette.cyan, 1.5) else svg.stroke(palette.pale, 1, 0.28);
  svg.picture(442, 62, [
    svg.linear('ground', ground, to=[1, 0]),
    svg.cutRect(0.75, 0.75, 440.5, 60.5, 16, svg.fill(svg.url('ground')) + rim),
    svg.rect(1, 1, 60, 60, svg.fill(kind.colour, 0.14)),
    svg.rect(0, 0, 4, 62, svg.fill(kind.colour)),
    icons.draw(kind.icon, 33, 31, 28, kind.colour),
    icons.draw(if open then 'up' else 'down', 414, 30, 16, if open then palette.cyan else palette.slate, 3),
    if name == 'black' then svg.text(78, 38.5, 'ALL SONGS', 22, svg.fill(palette.white), 'start'),
  ]);

local row(from, to, rim) = svg.picture(426, 58, [
  svg.linear('row', [from, to], to=[1, 0]),
  svg.cutRect(0.75, 0.75, 424.5, 56.5, 14, svg.fill(svg.url('row')) + svg.stroke(rim, 1.5)),
]);

local levelBadge(name) = svg.picture(58, 58, [
  svg.rect(0, 0, 58, 58, svg.fill(palette.difficulty[name])),
  svg.text(29, 51, std.asciiUpper(name), 12, svg.fill(palette.night) { letter_spacing: 0.5 }),
]);

local rankBadge(rank) = svg.centred(56, 26, [
  svg.cutRect(-28, -13, 56, 26, 7, svg.fill(palette.navy)),
  art.rankLetters(rank, 20),
], 3);

local star(style) = svg.centred(40, 40, svg.polygon(svg.star(5, 17, 8), style), 3);

local tag(words, colour) = svg.centred(112, 24, [
  svg.cutRect(-55, -11, 110, 22, 7, svg.fill(colour, 0.16) + svg.stroke(colour, 1)),
  svg.text(0, 5, words, 14, svg.fill(colour) { letter_spacing: 1 }),
]);

local orbits = svg.centred(400, 400, [
  svg.circle(0, 0, 190, svg.outline(palette.white, 1, 0.25)),
  svg.circle(0, 0, 168, svg.outline(palette.white, 1, 0.3) { stroke_dasharray: '1 9' }),
  [svg.arc(0, 0, 190, from, from + 50, svg.outline(palette.white, 2, 0.9)) for from in [0, 180]],
  [svg.at(0, 0, svg.circle(0, -190, 4, svg.fill(palette.white)), turn=turn) for turn in [50, 230]],
]);

local sweep = svg.centred(320, 320, [
  svg.path('M0 0L0-158A158 158 0 0 0 ' + std.join(' ', std.map(std.toString, svg.polar(158, -angle))) + 'Z',
           svg.fill(palette.white, 0.022))
  for angle in std.range(1, 80)
  if angle % 4 == 0
] + [svg.line(0, 0, 0, -158, svg.stroke(palette.white, 2))], 1);

{
  ['ms-songlist-folder-' + name + (if open then '-open' else '') + '.png']: folder(name, open)
  for name in std.objectFields(folderKinds)
  for open in [false, true]
}
+ { ['ms-songlist-rank-badge-rank-' + rank + '.png']: rankBadge(rank) for rank in badges.rankNames }
+ {
  ['ms-songlist-song-bg-lock-' + tone + '.png']: svg.centred(26, 26, icons.draw('lock', 0, 0, 22, palette[tone]), 3)
  for tone in ['black', 'white']
}
+ {
  'ms-songlist-level-badge-01easy.png': levelBadge('easy'),
  'ms-songlist-level-badge-02core.png': levelBadge('core'),
  'ms-songlist-level-badge-03extra.png': levelBadge('extra'),
  'selectmusic/row.png': row(palette.paper, '#BFD9EA', palette.paper),
  'selectmusic/row_selected.png': row(palette.night, '#14306E', palette.cyan),
  'selectmusic/star_on.png': star(svg.fill(palette.gold) + svg.stroke('#B9770F', 2)),
  'selectmusic/star_off.png': star(svg.outline(palette.pale, 2)),
  'selectmusic/exc.png': tag('EXC', palette.gold),
  'selectmusic/full_combo.png': tag('FULL COMBO', palette.cyan),
  'selectmusic/orbits.png': orbits,
  'selectmusic/shade.png': svg.picture(8, 184, [
    svg.linear('shade', [[0, palette.night, 0], [0.45, palette.night, 0.6], [1, palette.night, 0.65]]),
    svg.rect(0, 0, 8, 184, svg.fill(svg.url('shade'))),
  ], 1),
  'selectmusic/sweep.png': sweep,
  'selectmusic/chosen.png': svg.picture(32, 32, [
    svg.cutRect(1, 1, 30, 30, 8, svg.fill('#14306E') + svg.stroke(palette.cyan, 2)),
  ]),
  'selectmusic/tab.png': svg.picture(104, 40, svg.rect(0, 39, 104, 1, svg.fill(palette.steel))),
  'selectmusic/tab_on.png': svg.picture(104, 40, [
    svg.linear('tab', [[0, palette.cyan, 0], [1, palette.cyan, 0.3]]),
    svg.rect(0, 0, 104, 40, svg.fill(svg.url('tab'))),
    svg.rect(0, 37, 104, 3, svg.fill(palette.cyan)),
  ]),
}
