#pragma once

#include "screens/Screen.h"

class ContentPageView;
class QPushButton;

// `questionario` 1: asks the coach to fill in the maker's questionnaire. The first answer opens the
// form in the browser and stays; the other two go back to the links menu.
class QuestionarioScreen : public Screen
{
    Q_OBJECT
public:
    explicit QuestionarioScreen(DocumentClass &window);

    void setUp(int position) override;

    void si_subito();
    void non_so();
    void non_interessa();

    QPushButton *si_subito_btn;
    QPushButton *non_so_btn;
    QPushButton *non_interessa_btn;
    ContentPageView *contenuto;

private:
    void tornaMenuLink();
};
