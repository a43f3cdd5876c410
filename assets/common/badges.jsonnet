// Tier badges, rank letters and difficulty badges.
local art = import 'lib/art.libsonnet';
local badges = import 'lib/badges.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';

local tier(level) = art.tierBadge(badges.tierNames[level], level);
local tierIconFile(level) =
  if level == 0 then 'icon/00_ranks_unranked.png'
  else 'icon/0' + level + '_' + std.asciiLower(badges.tierNames[level]) + '_icon.png';

local step(count) = svg.centred(48, 32, [
  svg.cutRect(-23, -15, 46, 30, 8, svg.fill(palette.navy) + svg.stroke(palette.pale, 1.5)),
  [svg.rect(9 * i - 4.5 * (count - 1) - 2.25, -8, 4.5, 16, svg.fill(palette.white)) for i in std.range(0, count - 1)],
], 3);

local difficulty(name, width, height) = svg.picture(width, height, [
  svg.cutRect(0, 0, width, height, height / 3, svg.fill(palette.difficulty[name])),
  svg.text(
    width / 2, 0.72 * height, std.asciiUpper(name), 0.66 * height, svg.fill(palette.night) { letter_spacing: 1 }
  ),
]);
local difficulties = ['easy', 'core', 'extra'];
local highestLevel = 20;

{ ['ui/tier/' + badges.tierNames[level] + '.png']: svg.centred(128, 128, tier(level), 3) for level in std.range(0, 7) }
+ { [tierIconFile(level)]: svg.centred(32, 32, svg.at(0, 0, tier(level), 0.25), 3) for level in std.range(0, 7) }
+ { ['ui/tier/step_' + count + '.png']: step(count) for count in [1, 2, 3] }
+ { ['ui/rank/' + rank + '.png']: svg.centred(320, 160, art.rankLetters(rank, 128)) for rank in badges.rankNames }
+ {
  ['section-score-rank-' + rank + '.png']: svg.centred(160, 80, art.rankLetters(rank, 64), 3)
  for rank in badges.rankNames
}
+ { ['chart-badge-' + name + '.png']: difficulty(name, 80, 24) for name in difficulties }
+ {
  ['chart-badge-large-0' + (i + 1) + difficulties[i] + '.png']: difficulty(difficulties[i], 104, 32)
  for i in [0, 1, 2]
}
+ {
  ['chart-badge-large-num-' + (if level < 10 then '0' else '') + level + '.png']:
    svg.centred(48, 36, svg.text(0, 11, '' + level, 34, svg.fill(palette.white)))
  for level in std.range(0, highestLevel)
}
