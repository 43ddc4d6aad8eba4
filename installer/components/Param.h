#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/messagestore/Said.h"
#include "common/messagestore/SaidSources.h"

class OmComponent;

// A typed value a component asks of the operator before it is installed (an
// e-mail address, a directory, a password, a choice). A value is validated when
// it is set and kept only when it passes; validation never throws: a refused
// text leaves the previous value and marks the setting not valid.
class Param {
public:
    enum behaviour_t { REGULAR = 0, SECURE = 1, DETECTABLE = 2 };
    using components_t = std::vector<std::shared_ptr<OmComponent>>;

    Param(std::shared_ptr<OmComponent> component, std::string id);
    virtual ~Param();
    Param(const Param&) = delete;
    Param& operator=(const Param&) = delete;

    virtual std::string getTypeName() const = 0;
    virtual bool isDefined() const;
    // May fill the validation error (path and password settings do).
    virtual bool validate(const std::string& text) = 0;
    // Makes an accepted text the value.
    virtual void store(const std::string& text);

    // Never empty; an empty list is an internal error.
    const components_t& getComponents() const;
    void setTexts(const std::string& name, const std::string& description, const std::string& errorMessage);
    void setDefault(const std::string& text);
    // The default with "[id]" references and macros substituted by the current
    // settings manager. Without a default, an internal error; a default that comes
    // back to itself through references raises the settings error naming the setting.
    std::string getDefault() const;
    std::string getValueOrDefault() const;
    // A setting of a component that is already installed cannot be changed.
    bool is_readonly() const;
    // A component of the setting is neither installed nor upgraded in this run.
    bool isExcluded() const;
    // Validates, stores when accepted; a read-only setting is the caller's fault.
    bool setValue(const std::string& text);
    // The error-message text, with the validator's own explanation when there is one.
    std::string getErrorMessage() const;
    // What to tell the operator about a refused answer: the error text (the vendor's
    // words, then the check's own explanation), or where neither the catalogue nor the
    // check explains anything (a number that is none), the general text naming the
    // setting and the refused value.
    Said refusalText(const std::string& refused) const;

    const std::string& getId() const { return id; }
    const std::string& getValue() const { return value; }
    const std::string& getInput() const { return input; }
    std::string getValidationError() const { return validationError ? validationError->text() : std::string(); }
    const std::string& getDefaultText() const { return defaultValue; }
    bool hasDefaultValue() const { return hasDefault; }
    bool isValid() const { return valid; }
    const std::string& getName() const { return name; }
    // The setting's name as the catalogue spells it, as the operator reads it where a
    // value is asked for (said_names).
    ShownNames shownName() const;
    const std::string& getDescription() const { return description; }
    // The description, the vendor's words as the catalogue gives them (said_by_vendor).
    VendorText shownDescription() const;
    // The text a fixed setting shows (its default, references filled), the vendor's words.
    VendorText shownFixedText() const;
    // The value a question offers as its default: the value once defined, else the
    // default, else none; a yes-or-no setting's as "yes" or "no", the words it takes.
    SettingValue shownAnswer() const;
    int getBehaviour() const { return behaviour; }
    void setBehaviour(int b) { behaviour = b; }

protected:
    std::string value;
    std::string input;
    // The check's own explanation of the last refusal, a text of the catalogue.
    std::optional<Said> validationError;
    std::string id;
    std::string defaultValue;
    bool hasDefault = false;
    bool valid = true;
    components_t components;
    std::string name;
    std::string description;
    std::string errorMessage;
    bool undefined = true;
    int behaviour = REGULAR;

private:
    Said saidErrorMessage() const;
};

using param_ptr = std::shared_ptr<Param>;
using param_list_t = std::vector<param_ptr>;

// A setting whose value chooses which branch of child settings applies.
class SubParams : public Param {
public:
    using Param::Param;
    // Defined when it has a value and, when that value names a branch, every child of it is.
    bool isDefined() const override;
    void addToBranch(const std::string& branchValue, const param_ptr& child);
    std::vector<std::string> getBranchValues() const;
    // An unknown branch value is an internal error.
    param_list_t getBranch(const std::string& branchValue) const;

protected:
    std::map<std::string, param_list_t> branches;
};

class ParamInteger : public Param {
public:
    // The value lies within min and max, each inclusive, where the catalogue gives them.
    ParamInteger(std::shared_ptr<OmComponent> component, std::string id, std::string min, std::string max);
    std::string getTypeName() const override { return "integer"; }
    bool validate(const std::string& text) override;

private:
    std::string min;
    std::string max;
};

class ParamFloat : public Param {
public:
    ParamFloat(std::shared_ptr<OmComponent> component, std::string id, std::string min, std::string max);
    std::string getTypeName() const override { return "float"; }
    bool validate(const std::string& text) override;

private:
    std::string min;
    std::string max;
};

// The "true" branch holds the settings that apply when it is on.
class ParamBool : public SubParams {
public:
    using SubParams::SubParams;
    std::string getTypeName() const override { return "boolean"; }
    bool validate(const std::string& text) override;
    // Stores "true" or "false", whichever spelling was accepted.
    void store(const std::string& text) override;
};

class ParamString : public Param {
public:
    ParamString(std::shared_ptr<OmComponent> component, std::string id, std::string minLength, std::string maxLength,
                std::string regex);
    std::string getTypeName() const override { return "string"; }
    bool validate(const std::string& text) override;

private:
    std::string minLength;
    std::string maxLength;
    std::string regex;
};

class ParamPassword : public Param {
public:
    // validateWithLogin is kept as the catalogue wrote it; nothing consults it.
    ParamPassword(std::shared_ptr<OmComponent> component, std::string id, std::string minLength, std::string maxLength,
                  std::string regex, std::string validateWithLogin);
    std::string getTypeName() const override { return "password"; }
    bool validate(const std::string& text) override;

private:
    std::string minLength;
    std::string maxLength;
    std::string regex;
    std::string validateWithLogin;
};

class ParamEmail : public Param {
public:
    using Param::Param;
    std::string getTypeName() const override { return "email"; }
    bool validate(const std::string& text) override;
};

class ParamDomain : public Param {
public:
    using Param::Param;
    std::string getTypeName() const override { return "domain-name"; }
    bool validate(const std::string& text) override;
};

class ParamHostname : public Param {
public:
    using Param::Param;
    std::string getTypeName() const override { return "host-name"; }
    bool validate(const std::string& text) override;
};

// The value is a choice id; each choice may carry a branch of settings.
class ParamEnum : public SubParams {
public:
    using choices_t = std::vector<std::pair<std::string, std::string>>;  // (id, name)

    using SubParams::SubParams;
    std::string getTypeName() const override { return "enum"; }
    bool validate(const std::string& text) override;
    void setChoices(const choices_t& list) { choices = list; }
    const choices_t& getChoices() const { return choices; }
    // The name of the choice at `index` of getChoices(), the vendor's words.
    VendorText shownChoice(std::size_t index) const;

private:
    choices_t choices;
};

class ParamPath : public Param {
public:
    ParamPath(std::shared_ptr<OmComponent> component, std::string id, bool mustExist);
    std::string getTypeName() const override { return "path"; }
    bool validate(const std::string& text) override;
    // Without trailing "/".
    void store(const std::string& text) override;

private:
    bool mustExist;
};

class ParamUrl : public Param {
public:
    using Param::Param;
    std::string getTypeName() const override { return "url"; }
    bool validate(const std::string& text) override;
};

// A text shown to the operator; never loaded or saved.
class ParamStatic : public Param {
public:
    using Param::Param;
    std::string getTypeName() const override { return "static-text"; }
    bool validate(const std::string&) override { return true; }
};

// Never loaded or saved.
class ParamHidden : public Param {
public:
    using Param::Param;
    std::string getTypeName() const override { return "__type_hidden__tei9Rae9__"; }
    bool validate(const std::string&) override { return true; }
};

// Settings shown together under a description; it has one branch, "", and no value.
class ParamGroup : public SubParams {
public:
    ParamGroup(std::shared_ptr<OmComponent> component, const std::string& description);
    std::string getTypeName() const override { return "__group_no_type__doh1Oolo__"; }
    bool validate(const std::string&) override { return true; }
};
