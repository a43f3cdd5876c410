// An owned card, as the grid and the synthesis popups show it.
local badges = import 'lib/badges.libsonnet';
local ui = import 'lib/ui.libsonnet';

{
  centre: [side / 2 for side in badges.cardSize],
  button(scale, marks=[]):: ui.touchArea(
    'select_button', [0, 0], badges.cardSize, badges.cardFace() + badges.cardProgress() + marks
  ) { scale: scale },
  slot(number, pos, scale=1):: ui.node('synth_card_0' + number, pos, [$.button(scale) { touch: false }]),
}
