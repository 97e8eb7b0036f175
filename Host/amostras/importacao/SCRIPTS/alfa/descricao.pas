Folha Alfa
tipo=folha
msg=Layout de exemplo do sistema fictício Folha Alfa: empresa com banco, centros de custo, sindicato, horário e feriados, verbas, colaboradores, dependentes, cargos, contratos e um evento do eSocial aguardando envio.
