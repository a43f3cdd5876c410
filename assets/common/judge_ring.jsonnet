// The judgement ring with a socket on every lane. The title and the login scene show it too.
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local field = import 'play/field.libsonnet';

{ 'play-judgecircle.png': svg.centred(256, 224, svg.glowing(4, field.ring(palette.cyan, 2.5))) }
