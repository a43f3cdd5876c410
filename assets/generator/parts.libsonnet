// The measures of the generator's stage, and the parts that it shares with its prototype and with the inventory.
local badges = import 'lib/badges.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

{
  // The reel's pitch is fixed, and too wide for four cards on the board, so the stage is shown a little smaller.
  pitch: 238,
  zoom: 0.875,
  size: [1012, 582],
  centre: [506, 296],
  cardScale: 1.25,
  boardCentre: [660, 288],

  stage(name, children):: ui.clip(name, $.boardCentre, $.size, children) + ui.centred { scale: $.zoom },
  // A point of the stage on the screen.
  onScreen(pos):: [$.boardCentre[i] + (pos[i] - $.size[i] / 2) * $.zoom for i in [0, 1]],
  // So many places to the right of the reel's centre.
  slot(offset):: [$.centre[0] + offset * $.pitch, $.centre[1]],

  // These are as large as an unscaled card.
  highlight(name, pos=[0, 0], colour=palette.cyan):: ui.sprite(name, 'generator/highlight.png', pos) { color: colour },
  strike(name):: ui.node(name, children=[
    ui.plate('shade', [0, 0], badges.cardSize, palette.night) { opacity: 190 },
    ui.icon('cross', 'close', [0, 8], 72, palette.red),
  ]),
}
