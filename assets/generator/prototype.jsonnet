// What the generator's prototype lays over the board.
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';
local parts = import 'parts.libsonnet';

local cardScale = parts.cardScale * parts.zoom, reelCentre = parts.onScreen(parts.centre);
local twoDigits(number) = std.substr('' + (100 + number), 1, 2);

local generateButton(name, currency, x, kind) =
  ui.button(name, [reelCentre[0] + x, 88], [240, 56], kind=kind, label='label', fontSize=22)
  { children+: [ui.currency('mark', currency, [32, 28])] };

local itemNode(number) = ui.node(
  'item_node_' + twoDigits(number),
  parts.slot(number - 5.5),
  if number == 4 then [ui.sprite('frame_1', 'generator/pedestal.png')] else []
);

{
  'generator_main.csb': ui.root([
    ui.glow('core', reelCentre, [360, 300]),
    ui.ring('ring', reelCentre, 220),
    ui.icon('mark', 'orbit', reelCentre, 96, palette.white),
    generateButton('button_point_gen', 'form', -136, 'plain'),
    generateButton('button_zd_gen', 'zd', 136, 'plain'),
  ]),
  'generator_1st_select.csb': ui.root([parts.stage(
    'icon_cut',
    std.map(itemNode, std.range(1, 10))
    + [ui.node('item_node_center' + twoDigits(place), parts.slot(place - 2.5)) for place in std.range(1, 4)]
  )]),
  'selection_node.csb': ui.root([parts.highlight('light') {
    scale: cardScale,
    anim: {
      scale: motion.pulse(0, 60, cardScale, 1.06 * cardScale, 3),
      color: motion.pulse(0, 60, palette.cyan, palette.gold, 3),
    },
  }]),
  'disabled.csb': ui.root([parts.strike('strike') { scale: cardScale }]),
}
