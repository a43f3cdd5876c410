{
  card: [232, 288],
  cardGap: 24,
}
