-- Sent mark of the vacation receipts' payment (S-1210), as the other calculations have.
EXECUTE PROCEDURE SP_ESQUEMA_ADICIONA_COLUNA ('KRH_EMP_TFERIAS', 'BDENVIOUPGTOESOCIAL', 'BOOLEAN');
