#pragma once
// The sentences of the printed pages, each written once as a whole template
// (numbers/sentence.h): the titles of the printed documents and the question that opens the
// discussion. The space view's own names and legend are the analysis' (analysis/words.h), and
// the elimination's board says its stages in the echelon's words (echelon/words.h).
#include <string>

namespace talvenor::words
{

// The title of a printed figure, of the space view and of the discussion.
std::string spaceTitle();
// The title of the printed elimination.
std::string eliminationTitle();
// The question the discussion answers, over its equations.
std::string discussionQuestion();

} // namespace talvenor::words
