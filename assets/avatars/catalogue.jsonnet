// The avatar catalogue and its texts, as the server sends them.
local roster = import 'roster.libsonnet';

local ids = std.range(0, std.length(roster) - 1);
local firstTextId = { name: 100, about: 200, says: 300 };

assert std.foldl(function(sum, avatar) sum + avatar.weight, roster, 0) == 100000 : 'weights must sum to 100000';

{
  'server/avatars.json': [
    {
      idx: id,
      name_idx: firstTextId.name + id,
      information_idx: firstTextId.about + id,
      explain_idx: firstTextId.says + id,
      gotcha: roster[id].weight,
      max_exp: 100,
      add_exp: 10,
      exp_ticket: false,
      plus: 0,
      synthesis: 70,  // the chance of success, in percent
      max_grade: 3,
      complete: true,
      enable: true,
    }
    for id in ids
  ],
  'server/texts/avatars.json': {
    avatar: {
      [std.toString(firstTextId[kind] + id)]: roster[id][kind]
      for kind in std.objectFields(firstTextId)
      for id in ids
    },
  },
}
