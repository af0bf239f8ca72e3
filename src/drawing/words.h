#pragma once
// The sentences of the drawing, each written once as a whole template (numbers/sentence.h):
// the titles of the printed documents, the question that opens the discussion, and the alert
// of a line that cannot be drawn. The space view's own names and legend are the analysis'
// (analysis/words.h), and the elimination's board says its stages in the echelon's words
// (echelon/words.h).
#include <string>

namespace talvenor::words
{

// The title of a printed figure, of the space view and of the discussion.
std::string runPageTitle();
// The title of the printed elimination.
std::string eliminationTitle();
// The question the discussion answers, over its equations.
std::string discussionQuestion();
// The title of the printed discussion.
std::string discussionTitle();

// Over the equations of a family as typed: "Les plans suivant m :".
std::string familyHeading();
// Over the equations of a run at a value of m: "Pour m = 1.6 :".
std::string atValueOfM(const std::string &m);

// The alert of a line asked of a plane with no normal: its title and its text.
std::string checkInput();
std::string tooManyZeroCoefficients();

} // namespace talvenor::words
