// The colours of the game: a night sky seen from orbit.
{
  night: '#070B1A',  // the ground, darkest
  navy: '#0D1533',
  dusk: '#14204A',  // the ground, lightest
  steel: '#2B3F75',  // rules, tracks, what is switched off
  slate: '#6580AD',  // second-rank text
  pale: '#A2CDDF',  // what rests
  paper: '#E9F4FA',  // light rows
  white: '#FFFFFF',
  black: '#000000',
  cyan: '#29EBFA',  // what is live
  blue: '#3D8BFF',
  violet: '#8A6BFF',
  pink: '#F87CFF',  // accents
  gold: '#FFD35C',  // rewards
  green: '#5CF2A6',
  red: '#FF5C7A',

  currency: { zd: $.gold, form: $.cyan },
  difficulty: { easy: $.green, core: '#FFB547', extra: $.red, boss: $.violet },
  judgement: { perfect: $.cyan, great: $.green, good: $.gold, miss: $.red },

  // Metals are a light, a middle and a dark tone.
  local metal(light, base, dark) = { light: light, base: base, dark: dark },
  grade: {
    basic: metal('#B9D9EA', '#6C93C4', '#2B3F75'),
    bronze: metal('#FFD0A6', '#D98A52', '#7A3F22'),
    silver: metal('#FFFFFF', '#BFCEE0', '#62738F'),
    gold: metal('#FFF4C2', '#FFC93D', '#A86A12'),
  },
  tier: {
    Unranked: metal('#8FA5C9', '#4C6296', '#232F5C'),
    Bronze: $.grade.bronze,
    Silver: $.grade.silver,
    Gold: $.grade.gold,
    Platinum: metal('#DDFFF4', '#5FE3C4', '#187A78'),
    Diamond: metal('#E3F6FF', '#5DB8FF', '#2A4CC4'),
    Challenger: metal('#FFD9DF', '#FF5C7A', '#8F1D4B'),
    Master: metal('#FFE8FF', '#E67CFF', '#5F2FC9'),
  },
  rank: {
    aaa: metal('#FFFFFF', $.gold, $.pink),
    aa: metal('#FFF4C2', $.gold, '#E08A1E'),
    a: metal('#E3FDFF', $.cyan, $.blue),
    b: metal('#E2FFF0', $.green, '#1FA890'),
    c: metal('#EFE8FF', '#B39DFF', '#6B4FE0'),
    d: metal('#D5E3F2', '#8FA5C9', '#4C6296'),
  },
}
