#pragma once
#include "framework/UiServices.h"

#include <QString>

// Why a rule refuses a request or one of its fields: the message as the user reads it,
// the kind of message box that shows it, and the field of the request whose editor the
// user is taken back to (empty: the focus stays where it is). The rules return it,
// std::optional<Recusa> being empty when the request passes; the screen that shows
// the request shows the message, focuses the field's editor and ends the action.
struct Recusa {
    QString mensagem;
    UiServices::Kind tipo = UiServices::Kind::Error;
    QString campo;

    // The same refusal, the user taken to another field.
    Recusa noCampo(const QString &outro) const { return {mensagem, tipo, outro}; }
};
