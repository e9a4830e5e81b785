/*
 * Keeps the installed window and clock providers, answering null or the system time while none is
 * set.
 */
#include "Ambiente.h"

namespace {
Ambiente::Janela &provedorJanela()
{
    // Created on first use, so it can be installed during static initialisation.
    static Ambiente::Janela p;
    return p;
}
Ambiente::Relogio &relogioLocal()
{
    static Ambiente::Relogio r;
    return r;
}
} // namespace

QWidget *Ambiente::janela() { return provedorJanela() ? provedorJanela()() : nullptr; }
void Ambiente::setJanela(Janela provedor) { provedorJanela() = std::move(provedor); }
QDateTime Ambiente::agora() { return relogioLocal() ? relogioLocal()() : QDateTime::currentDateTime(); }
void Ambiente::setRelogio(Relogio relogio) { relogioLocal() = std::move(relogio); }
