// Tiers, ranks, difficulties and cards. Each set holds every variant, hidden; the code shows the one that applies.
local motion = import 'motion.libsonnet';
local palette = import 'palette.libsonnet';
local ui = import 'ui.libsonnet';

local variant(name, image, scale=1) = ui.sprite(name, image) + ui.hidden { scale: scale };

{
  tierNames:: ['Unranked', 'Bronze', 'Silver', 'Gold', 'Platinum', 'Diamond', 'Challenger', 'Master'],
  rankNames:: ['aaa', 'aa', 'a', 'b', 'c', 'd'],
  gradeNames:: ['basic', 'bronze', 'silver', 'gold'],

  // Children named for the tiers; `size` is the badge's width with its wings, sharp up to 192.
  tiers(name, pos, size=64)::
    ui.node(name, pos, [variant(tier, 'ui/tier/' + tier + '.png', size / 128) for tier in $.tierNames]),
  // The steps I, II and III within a tier.
  tierSteps(name, pos, height=24, names=['tier_one', 'tier_two', 'tier_three'])::
    ui.node(name, pos, [variant(names[i], 'ui/tier/step_' + (i + 1) + '.png', height / 32) for i in [0, 1, 2]]),
  // Children PREFIXaaa to PREFIXd, sharp up to a `size` of 160.
  ranks(name, pos, size=96, prefix='rank_')::
    ui.node(name, pos, [variant(prefix + rank, 'ui/rank/' + rank + '.png', size / 128) for rank in $.rankNames]),

  // Frames for an avatar's profile picture, which is 96 points square; draw them over it.
  portraitFrames(name, pos, size=96, prefix='border_')::
    ui.node(
      name, pos, [variant(prefix + grade, 'ui/card/border_' + grade + '.png', size / 96) for grade in $.gradeNames]
    ),

  cardSize:: [160, 216],
  // A card's ground and rim; draw the avatar's small picture over it, 16 points above its centre.
  cardFrames(name, pos, prefix='frame_')::
    ui.node(name, pos, [variant(prefix + grade, 'ui/card/' + grade + '.png') for grade in $.gradeNames]),
  // One grade's tag: basic, bronze, silver, silver_plus, gold or gold_plus. 88 by 22 points.
  gradeMark(name, mark, scale=1):: variant(name, 'ui/card/mark_' + mark + '.png', scale),
  // All six tags, named PREFIX + mark + SUFFIX.
  gradeMarks(name, pos, prefix='', suffix='', scale=1):: ui.node(name, pos, [
    $.gradeMark(prefix + mark + suffix, mark, scale)
    for mark in $.gradeNames + ['silver_plus', 'gold_plus']
  ]),
  // It shimmers by itself.
  hologram(grade, pos)::
    ui.embed('hologram_' + grade, 'ui/card/hologram_' + grade + '.csb', pos) + ui.hidden { play: [0, 180] },

  // The children of a card whose centre is `centre`.
  cardFace(centre=[80, 108], picture='character_node', label='character_name')::
    local at(x, y) = [centre[0] + x, centre[1] + y];
    [
      $.cardFrames('frame', centre),
      ui.node(picture, at(0, 16)),
      $.hologram('silver', centre),
      $.hologram('gold', centre),
      ui.node('frame_text', at(-36, 94), [
        $.gradeMark('frame_text_' + std.strReplace(mark, '_', ''), mark, 0.8)
        for mark in ['bronze', 'silver', 'silver_plus', 'gold', 'gold_plus']
      ]),
      ui.heading(label, '', at(0, -78), 17) { maxWidth: 132 },
    ],
  // What an owned card adds to its face: its experience.
  cardProgress(centre=[80, 108])::
    ui.gauge('card_gauge_progress', [centre[0] - 6, centre[1] - 96], [124, 5])
    + [
      ui.plate('numb_ground', [centre[0] + 34, centre[1] - 53], [84, 22], palette.night) { opacity: 225 },
      ui.text('numb_progress', '', [centre[0] + 33, centre[1] - 53], 17, palette.paper) { maxWidth: 76 },
    ],

  hologramLayout(grade):: ui.root([
    ui.sprite('foil_' + phase, 'ui/card/foil_' + grade + '_' + phase + '.png') + ui.additive {
      anim: { opacity: motion.pulse(0, 180, 255 * (1 - phase), 255 * phase) },
    }
    for phase in [0, 1]
  ]),
}
