#pragma once

#include <QString>

/// Bank lines whose numbers are drawn. Such a line begins with its numbers and the conditions that a draw must meet,
/// "«a=2..9 b=1;3;5 ? a!=b, a*b<30»", and writes "«a*b»" where a value stands: a whole number or a fraction in its
/// lowest terms, "«+b»" with its sign in front, "«*a»" as a factor before a letter, where 1 and −1 leave only the
/// sign, "«+*a»" as a factor with its sign, "«√a»" as a root taken as far as it goes, "«πa»" as a multiple of π, "«.a»"
/// as a decimal that ends. Besides + − * / and ^, an expression knows % and comparisons. A range may hold words,
/// "«who=Tom;Lucy;Mike place=post_office;park»" with "_" for a space: "«who»" writes the word drawn, and in an
/// expression the name stands for the word's place from 0 on. "«n%2:He;She»" writes the word at the place that an
/// expression gives; "«n:days»" picks from a range's words or from a list that the heading names and that draws
/// nothing, "days:=Monday;Tuesday". A draw whose parts would read alike, whose slip would read as the right step, or
/// which reads as an earlier draw, is never made. Several lines may be drawn as one, parted by line breaks: each line's
/// parts read apart.
namespace demo::numbers {

/// The ways in which the line's numbers can be drawn: 1 for a line without numbers, 0 for one that none suits.
int drawCount(const QString& line);
/// The line, numbered as the `draw`-th of its ways, and without its heading.
QString drawn(const QString& line, int draw);

} // namespace demo::numbers
