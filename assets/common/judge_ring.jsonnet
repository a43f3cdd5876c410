// The judgement ring, which the title and the login scene show too, and the sockets that the play sets on it.
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local field = import 'play/field.libsonnet';

local lit(shape) = svg.centred(256, 224, svg.glowing(4, shape));
local ring = field.ring(palette.cyan, 2.5);

{ 'play-judgecircle.png': lit(ring[0]), 'play/sockets.png': lit(ring[1]) }
