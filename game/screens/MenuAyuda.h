// The help panel of two pages, four pictures and a page of text each,
// browsed with previous and next; back closes it. It opens and closes as
// every help panel does (PanelAyuda.h); CMenuAyudaAnimado
// (MenuAyudaAnimado.h) pages through captions and animated sequences.
#pragma once
#include "game/screens/PanelAyuda.h"

class CSPM;
class Sprite;

class CMenuAyuda : public CPanelAyuda {
public:
    static constexpr int kNumPaginas = 2;

    CMenuAyuda() : CPanelAyuda(false) {}

    void Dibuja(CMenuObj* pHastaHijo, Sprite* pDestino) override;

    bool Crea();
    // The text code of page p: HLP0, HLP1.
    static int CodigoPagina(int p);

    CSPM* m_pSPMMarco = nullptr;
    CSPM* m_pSPMDibujos = nullptr;

private:
    bool CreaPropios() override;
    void CambiaPagina(int iPaso) override;
};
