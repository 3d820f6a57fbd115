// A component class the library has never heard of: declared here, held by a form of the test's own,
// and read from a description by the unchanged loader.

#include "platform/application.h"
#include "platform/component_rules.h"
#include "platform/control_properties.h"
#include "platform/form.h"
#include "platform/loader.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Pairs label classes with forms that hold them, then loads descriptions into those forms and
// compares the result, or the exact refusal text, with what is expected. Each form exposes its
// label pointer as a MEMBER property, which puts the field's name and class into the meta-object,
// where code that knows neither can look them up. withLabel builds the description text, and
// refusal turns a thrown DescriptionError into a string. The rule checks need no form instance:
// they read the static meta-objects alone.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)

public:
    // Q_INVOKABLE enters the constructor in the meta-object, where it can be called without naming
    // the class; brokenRules reports a class that lacks it, as it does for QLabel itself.
    Q_INVOKABLE explicit TLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Properties of types that no description value is. A plain unsigned number is no colour.
class TAlignedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(uint Tag MEMBER Tag)

public:
    Q_INVOKABLE explicit TAlignedLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    uint Tag = 0;
};

class TAlignedLabelForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TAlignedLabel* Label1 MEMBER Label1)

public:
    TAlignedLabel* Label1 = nullptr;
};

class TLabelForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TLabel* Label1 MEMBER Label1)

public:
    TLabel* Label1 = nullptr;
};

// A field of a plain Qt class, which a description cannot create.
class TPlainLabelForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(QLabel* Label1 MEMBER Label1)

public:
    // Starts null and must still be null after the refused load.
    QLabel* Label1 = nullptr;
};

namespace {

// A description of a form of class `formClass` whose one component, Label1 of class `labelClass`, has
// the given property lines, from line 3 on.
std::string withLabel(const std::string& formClass, const std::string& labelClass,
                      const std::string& properties)
{
    return "object LabelForm: " + formClass + "\n  object Label1: " + labelClass + "\n" + properties +
           "  end\nend\n";
}

TEST(OwnComponent, IsCreatedFromTheFormsFieldWithItsOwnAndEveryControlsProperties)
{
    TLabelForm form;
    // Only Caption is declared by TLabel; position, size and tab order are what every control has,
    // so this one load needs both sources of properties.
    platform::loadFormDescription(form,
                                  withLabel("TLabelForm", "TLabel",
                                            "    Left = 8\n"
                                            "    Top = 9\n"
                                            "    Width = 120\n"
                                            "    Height = 20\n"
                                            "    Caption = 'Hello'\n"
                                            "    TabOrder = 2\n"),
                                  *Application);
    ASSERT_NE(form.Label1, nullptr);
    EXPECT_EQ(form.Label1->parentWidget(), form.client());
    EXPECT_EQ(form.Label1->objectName(), "Label1");
    EXPECT_EQ(form.Label1->text(), "Hello");
    EXPECT_EQ(form.Label1->geometry(), QRect(8, 9, 120, 20));
    EXPECT_EQ(platform::ControlProperties::tabOrderOf(*form.Label1), 2);
}

// What the loader says of the description, or "loaded".
std::string refusal(TForm& form, const std::string& description)
{
    try {
        platform::loadFormDescription(form, description, *Application);
    } catch (const description::DescriptionError& e) {
        return e.what();
    }
    return "loaded";
}

TEST(OwnComponent, RefusesAPropertyNeitherItNorEveryControlHas)
{
    TLabelForm form;
    // QLabel has a property wordWrap, but a name must match in case as well, so WordWrap is
    // unknown.
    EXPECT_EQ(refusal(form, withLabel("TLabelForm", "TLabel", "    WordWrap = True\n")),
              "line 3: TLabel has no property 'WordWrap'");
}

struct UnreadableProperty
{
    const char* name;
    const char* property;
    const char* refusal;
};

class OwnComponentUnreadableProperty : public testing::TestWithParam<UnreadableProperty>
{
};

TEST_P(OwnComponentUnreadableProperty, IsRefusedWhateverTheValue)
{
    TAlignedLabelForm form;
    EXPECT_EQ(refusal(form, withLabel("TAlignedLabelForm", "TAlignedLabel",
                                      "    " + std::string(GetParam().property) + "\n")),
              GetParam().refusal);
}

// The message depends on the property's type and not on the value: a colour name and a number get
// the same text. 16777216 is 0x1000000, one more than white's 0xFFFFFF.
INSTANTIATE_TEST_SUITE_P(
    Table, OwnComponentUnreadableProperty,
    testing::Values(
        UnreadableProperty{"Flags", "Alignment = 1",
                           "line 3: Alignment: a QFlags<Qt::AlignmentFlag> is no value a description gives"},
        UnreadableProperty{"UnsignedAsSystemColour", "Tag = clBtnFace",
                           "line 3: Tag: a uint is no value a description gives"},
        UnreadableProperty{"UnsignedAboveWhite", "Tag = 16777216",
                           "line 3: Tag: a uint is no value a description gives"}),
    [](const testing::TestParamInfo<UnreadableProperty>& info) { return info.param.name; });

TEST(OwnComponent, BrokenRulesAreNamedBeforeADescriptionMeetsThem)
{
    EXPECT_EQ(platform::brokenRules(TLabelForm::staticMetaObject), std::vector<std::string>{});
    // The findings are compared in order, Alignment before Tag as declared. The parentheses keep
    // the macro from splitting the list at its comma.
    EXPECT_EQ(platform::brokenRules(TAlignedLabelForm::staticMetaObject),
              (std::vector<std::string>{
                  "TAlignedLabel.Alignment is a QFlags<Qt::AlignmentFlag>, which no converter "
                  "reads: a new value type needs one converter",
                  "TAlignedLabel.Tag is a uint, which no converter reads: a new value type "
                  "needs one converter"}));
    EXPECT_EQ(
        platform::brokenRules(TPlainLabelForm::staticMetaObject),
        std::vector<std::string>{"QLabel has no constructor: a component class declares Q_INVOKABLE explicit "
                                 "QLabel(QWidget* parent = nullptr)"});
}

TEST(OwnComponent, OfAPlainQtClassIsRefused)
{
    TPlainLabelForm form;
    EXPECT_EQ(refusal(form, withLabel("TPlainLabelForm", "QLabel", "")),
              "line 2: QLabel is no component class a description can create");
    EXPECT_EQ(form.Label1, nullptr);
}

} // namespace

#include "own_component_test.moc"
