#pragma once
// The board's shape, the one place it is written: twelve cells in three
// rows of four, numbered row by row from 0; under it the 21 candidates in
// three rows of seven; three showcase pictures; five levels.

namespace board {

constexpr int columns = 4;
constexpr int rows = 3;
constexpr int cells = columns * rows;
constexpr int candidateColumns = 7;
constexpr int candidateRows = 3;
constexpr int candidates = candidateColumns * candidateRows;
constexpr int showcases = 3;
constexpr int levels = 5;
constexpr int row(int cell) { return cell / columns; }
constexpr int column(int cell) { return cell % columns; }

}  // namespace board
