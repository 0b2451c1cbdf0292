#pragma once

#include <QObject>
#include <QString>

#include "controls/TBitBtn.h"
#include "controls/TEdit.h"
#include "controls/TForm.h"
#include "controls/TGroupBox.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"
#include "shell/Announcer.h"

// The program's one window: every control of its stored layout, and the six
// commands, one per button. What a command writes into the labels and the
// result panel is read out to screen readers once the command is over.
class TForm1 : public TForm {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);

    TAnnouncer* Announcer() const { return announcer_; }

    // No pointer has an initial value, so each needs a row in the table. A new control takes a
    // member here, a row there and a higher row count.
    TLabel* Titel;
    TLabel* Anzeigelabel1;
    TLabel* Anzeigelabel2;
    TBitBtn* BeendenButton;
    TBitBtn* HilfeButton;
    TBitBtn* InfoButton;
    TGroupBox* GroupBox1;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label2;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TEdit* aEdit;
    TEdit* bEdit;
    TEdit* cEdit;
    TPanel* Panel1;
    TPanel* Panel2;
    TEdit* pEdit;
    TEdit* qEdit;
    TBitBtn* PQButton;
    TBitBtn* abcButton;
    TBitBtn* zuruecksetztenButton;
    TPanel* Anzeigepanel;

    // The table binds these by name. The definitions ignore Sender, since each button has its own
    // handler.
    void PQButtonClick(QObject* Sender);
    void abcButtonClick(QObject* Sender);
    void HilfeButtonClick(QObject* Sender);
    void InfoButtonClick(QObject* Sender);
    void zuruecksetztenButtonClick(QObject* Sender);
    void BeendenButtonClick(QObject* Sender);

  private:
    TAnnouncer* announcer_;
};
