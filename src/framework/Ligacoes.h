#pragma once
#include <QList>
#include <QObject>

// Connections made together and dropped together: before they are made again (to
// another source) and when their owner goes.
class Ligacoes {
public:
    Ligacoes() = default;
    ~Ligacoes() { solta(); }
    Ligacoes(const Ligacoes &) = delete;
    Ligacoes &operator=(const Ligacoes &) = delete;

    Ligacoes &operator<<(const QMetaObject::Connection &ligacao)
    {
        m_ligacoes << ligacao;
        return *this;
    }
    void solta()
    {
        for (const QMetaObject::Connection &c : std::as_const(m_ligacoes))
            QObject::disconnect(c);
        m_ligacoes.clear();
    }

private:
    QList<QMetaObject::Connection> m_ligacoes;
};
