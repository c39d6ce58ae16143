#pragma once

#include <QString>
#include <QStringView>
#include <array>

// One word problem of a box of the hundred word problems: the answer and the text the prompt shows.
struct WordProblem {
    int answer;
    QStringView text;
};

// The hundred word problems, entry r * 10 + c for the box in row r, column c.
extern const std::array<WordProblem, 100> WordProblemTable;

inline const WordProblem& WordProblemAt(int row, int column) {
    return WordProblemTable[static_cast<std::size_t>(row * 10 + column)];
}
